// Changing a menu item's title and command (F9), kept in the menu text
// file.
#pragma once

namespace taviro {

// Edits the title and then the command of the marked item at its place
// and rewrites the menu text file (also when nothing changed); nothing
// happens when no item is marked. edit_buffer is left empty.
void edit_marked_item();

}  // namespace taviro
