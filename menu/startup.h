// The start of the menu program: the template record brought up to date,
// the menu texts loaded, the display mode chosen once, the first screen
// and the check of the run log.
#pragma once
#include "app/program_end.h"

namespace taviro {

// Runs the start-up up to the login screen. A missing template or menu
// text file, or a template that cannot be raised to the current version,
// ends the program (the end is returned).
app::ProgramEnd start_menu_program();

// Reads the template back into company_record; a missing template ends
// the program as at start.
app::ProgramEnd reload_template();

}  // namespace taviro
