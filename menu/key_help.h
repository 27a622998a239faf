// The help box of the program menu's keys (F1).
#pragma once

namespace taviro {

// Shows the box over the menu until a key is pressed, then puts back what
// lay under it.
void show_key_help();

}  // namespace taviro
