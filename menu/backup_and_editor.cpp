#include "menu/backup_and_editor.h"

namespace taviro {

// Neither is part of this version of the program: the menu comes back
// at once (and logs the item's end as after any item).
int backup_to_floppy() { return 0; }

void run_editor() {}

}  // namespace taviro
