// Items 31 and 32 of the program menu: the backup of the company's files
// and the text editor. They run only when their command line in the menu
// text file is not empty.
#pragma once

namespace taviro {

// 0 after the backup or when it is left; -1 when refused.
int backup_to_floppy();
void run_editor();

}  // namespace taviro
