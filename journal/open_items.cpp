#include "journal/form_links.h"

namespace journal {

// No open-item list yet: the entry is typed as any other.
void match_open_items() {}

}  // namespace journal
