// The banner box that several programs show at start until the first menu
// choice: the suite's caption and three lines about it, at fixed places of
// the 96 x 25 screen.
#pragma once

namespace ui {

// on (non-zero): when no banner is shown, saves the screen under it and draws it
// in attribute attr (a type-8 box from (28, 6) to (68, 12)).
// off (0): when a banner is shown, puts the saved screen back.
// Any other call does nothing.
void show_banner(int on, int attr);

}  // namespace ui
