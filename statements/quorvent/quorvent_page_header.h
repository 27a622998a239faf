// The balance-sheet program's printed page header in its two kinds (the
// statements and ledger cards, the balance report). It writes the start
// of page, the top margin and nine lines: the company's address lines
// beside the title, today's date and the page number, the period, the note
// lines, the account or class line, and the column titles between two
// rules.
#pragma once

namespace statements {

// What the page heads (the header's old types 1 and 2, by their numbers).
enum class PageHeaderKind : int {
  statements = 1,  // the statements and ledger cards: the account line and their columns
  balance = 2,     // the balance report: the class line and its columns
};

// The header of that kind for page `page`.
void print_report_page_header(PageHeaderKind kind, int page);
// The nine lines alone (after the start of page and the top margin).
void print_report_header_lines(PageHeaderKind kind, int page);

}  // namespace statements
