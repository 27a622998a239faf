// The balance-sheet program's printed page header in its two types (1
// statements and ledger cards, 2 the balance report). It writes the start
// of page, the top margin and nine lines: the company's address lines
// beside the title, today's date and the page number, the period, the note
// lines, the account or class line, and the column titles between two
// rules.
#pragma once

namespace statements {

// The header of type 1 or 2 for page `page`.
void print_report_page_header(int type, int page);
// The nine lines alone (after the start of page and the top margin).
void print_report_header_lines(int type, int page);

}  // namespace statements
