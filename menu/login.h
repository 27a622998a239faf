// The login screen: drive, company number, user name and password.
#pragma once
#include "app/program_end.h"

namespace taviro {

// Draws the login screen and runs its fields until a password opens a
// company (company_record then holds it, path_prefix, company_number and
// user_name are set), then takes the company's language for the menu
// texts. Esc in a field, or a fourth password attempt, ends the program,
// as do the failures of a company that cannot be brought into order: the
// end is returned.
app::ProgramEnd run_login();

}  // namespace taviro
