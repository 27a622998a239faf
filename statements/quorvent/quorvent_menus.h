// The balance-sheet program's main loop and its submenus: items 2 and 8
// the statements submenu, 3 and 9 the balance submenu, 12 the information
// submenu, 0 the end.
#pragma once

#include "app/info_boxes.h"
#include "statements/quorvent/quorvent_lines.h"

namespace statements {

// The information boxes of the library (app/info_boxes.h) with this
// program's lines, the company box showing the current directory.
inline constexpr app::InfoBoxVariant kInfoBoxes{quorvent::line::company_information, quorvent::line::company_first_label,
                                                true, quorvent::line::printer_profile,
                                                quorvent::line::printer_first_label};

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
