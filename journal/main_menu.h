// The main loop of the journal program and what each menu item runs.
#pragma once

namespace journal {

// Runs the menu until item 0, which closes the data files and ends the
// program with exit code 0.
[[noreturn]] void run_journal_menu();

}  // namespace journal
