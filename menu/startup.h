// The start of the menu program: the template record brought up to date,
// the menu texts loaded, the display mode chosen once, the first screen
// and the check of the run log.
#pragma once

namespace taviro {

// Runs the start-up up to the login screen. A missing template or menu
// text file ends the program.
void start_menu_program();

// Reads the template back into company_record; a missing template ends
// the program as at start.
void reload_template();

}  // namespace taviro
