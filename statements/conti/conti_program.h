// The account-statement program: start-up, main loop, and the search list
// of accounts by number prefix and name prefix.
#pragma once

#include "app/program_end.h"

namespace statements {

// Start-up: the arguments, the company record (read and closed), the text
// file, the main screen, the accounts file with the account index and the
// journal file with its entry count. A failure shows its message and
// returns the end of the program.
app::ProgramEnd account_statements_startup(int argc, char** argv);

// The main loop until item 0 or the end of the program; returns the exit
// status for main.
[[nodiscard]] int run_account_statements_menu();

// Menu item 6: the accounts whose number begins with the number prefix and
// whose name begins with the name prefix, 15 to a screen page. The slot of
// the only account listed, 0 when none or several were, -1 when Esc
// stopped the list at a page pause or an account could not be read (the
// message names the file), 27 when Esc ended the name prompt.
[[nodiscard]] int search_accounts();

// One row of the search list from the account-record buffer.
void show_account_search_line(int slot);

}  // namespace statements
