// The program menu shown after a login: 32 items in two columns that start
// the suite's programs, and the keys of its choice field.
#pragma once

namespace taviro {

// Shows the menu of the company logged in to and runs its choice field.
// Returns when the user changes company (F8, or -1); leaving with 0 or F3
// ends the program.
void run_program_menu();

}  // namespace taviro
