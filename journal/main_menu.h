// The main loop of the journal program and what each menu item runs.
#pragma once

namespace journal {

// Runs the menu until item 0, which closes the data files, or until an
// item found that the program cannot go on; returns the exit status (0
// after item 0).
[[nodiscard]] int run_journal_menu();

}  // namespace journal
