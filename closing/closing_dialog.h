// Menu item 1: the closing dialog. It asks for the target drive, the new
// company number (warning when that company exists), the closing date and
// the account for the year's result, and then runs the closing.
#pragma once
#include <string>

#include "app/program_end.h"

namespace darvik {

// True when the company `number` on drive `drive` is the running company
// itself (the same directory and the same number).
bool is_current_company(char drive, const std::string& number);

// True when the index holds every account that the accounts file's header
// counts, so that the closing can carry all of them.
bool index_covers_accounts_file();

// The program's end when the closing found that it cannot go on.
app::ProgramEnd run_year_end_closing();

}  // namespace darvik
