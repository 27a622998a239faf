// The balance-sheet program's main loop and its submenus: items 2 and 8
// the statements submenu, 3 and 9 the balance submenu, 12 the information
// submenu, 0 the end.
#pragma once

namespace statements {

// Runs the main loop until item 0 or the end of the program; returns the
// exit status for main.
[[nodiscard]] int run_balance_sheet_menu();

// The statements submenu: the statement or the ledger cards, on screen or
// printed.
void statements_menu();

// The information submenu: the company's identity, the printer profile,
// the banner.
void info_menu();

}  // namespace statements
