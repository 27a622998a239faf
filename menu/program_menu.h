// The program menu shown after a login: 32 items in two columns that start
// the suite's programs, and the keys of its choice field.
#pragma once
#include "app/program_end.h"

namespace taviro {

// Shows the menu of the company logged in to and runs its choice field.
// Returns when the user changes company (F8, or -1), or with the end of
// the program: leaving with 0 or F3 (status 0), or a menu text file that
// F9 cannot rewrite.
app::ProgramEnd run_program_menu();

}  // namespace taviro
