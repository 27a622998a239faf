// The balance report of the balance-sheet program: the whole year or a
// period, on screen or printed. The period modes recompute the period from
// the journal and list the accounts of every class with their period
// figures; every mode ends with the summary by class and section, with
// each row's change against the previous year in percent and the profit or
// loss label of the balance-sheet and profit-and-loss sections.
#pragma once

namespace statements {

// The report's modes, numbered as the entries of the balance submenu
// (0-based).
enum class BalanceMode : int {
  year_on_screen = 0,
  year_printed = 1,
  period_on_screen = 2,
  period_printed = 3,
};

// The balance submenu of main-menu items 3 and 9.
void balance_menu();

// The report in the mode.
void run_balance_sheet(BalanceMode mode);

// After each printed account row of the class listing: the page break when
// the line counter reached the last line of the page.
void check_report_page_break();

// The change of a balance against the previous year's, in percent: 0 when
// either is too small to compare.
double change_in_percent(double balance, double previous);

}  // namespace statements
