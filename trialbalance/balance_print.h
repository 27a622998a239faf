// The printed pages of the program: opening the printer, the page header,
// the page break and the printed account rows, on the program's printout
// (app/printout.h) with its own page header. report_line is the printout's
// line counter and report_page its page number.
#pragma once

namespace tresk {

// Opens the device of the active printer profile and writes the start of
// job; message line 54 and false when it cannot be opened. The page count
// starts at 0; every page header adds one.
[[nodiscard]] bool open_balance_printout();
// Closes the device as it stands (a printout stopped before its end); a
// failed write or close shows the printer's message. Nothing when it is
// closed already.
void abandon_balance_printout();

// Start of page, the top margin and the header lines of the page.
void print_balance_page_header();
// After a printed line: at the last line of the page, the rule, the note
// that the report goes on, the bottom margin, the end of page and the
// header of the next page.
void check_balance_page_break();
// A printed line counted, then the page-break check.
void end_balance_line();

// One printed row of the current account, and the row of its currency
// figures.
void print_balance_line();
void print_balance_currency_line();

// Newlines until the line count stands at the last line of the page, so
// that a total block ends the page.
void fill_to_page_foot();
// The left margin, and the margin followed by a rule of n characters.
void print_margin();
void print_rule(int n);
// Control string `slot` of the active printer code set; true when it is
// not empty.
void print_code(int slot);
bool code_is_set(int slot);

// The amount grouped into "%<width>s" and a text after it.
void print_amount(int width, double value, const char* after);
// Debit, credit and their difference, each grouped into "%<width>s" and
// followed by a blank, the last by `after_last` instead.
void print_amounts(int width, double debit, double credit, const char* after_last);

}  // namespace tresk
