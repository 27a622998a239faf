// Changing a menu item's title and command (F9), kept in the menu text
// file.
#pragma once
#include "app/program_end.h"

namespace taviro {

// Edits the title and then the command of the marked item at its place
// and rewrites the menu text file (also when nothing changed); nothing
// happens when no item is marked. edit_buffer is left empty. A menu text
// file that cannot be rewritten ends the program (the end is returned).
app::ProgramEnd edit_marked_item();

}  // namespace taviro
