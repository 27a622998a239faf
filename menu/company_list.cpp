#include "menu/company_list.h"

namespace taviro {

// The list itself is not part of this version of the program: the login
// screen is simply drawn again.
int show_company_list() { return 0; }

}  // namespace taviro
