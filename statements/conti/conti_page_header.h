// The account-statement program's printed page header: the start of page,
// the top margin and nine lines (the company's address lines beside the
// title, today's date and the page number, the period, the note lines, the
// account line, and the column titles between two rules), each ended with
// "\n\r".
#pragma once

namespace statements {

// The header for page `page`; the title is the statement's or the ledger
// cards'.
void print_statement_page_header(int page, bool statement);

}  // namespace statements
