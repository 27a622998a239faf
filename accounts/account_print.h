// The printed account list: its page header, account lines and currency
// lines, written to the open report file after the left margin.
#pragma once

#include "app/report.h"

namespace voridi {

// The header lines of a page (after the start of page and the top margin,
// which the report frame writes).
void print_accounts_page_header(app::ReportFrame& frame);
// The line of the account in the account buffer, record number j.
void print_account_line(const app::ReportFrame& frame, int record);
// The currency line of the account in the account buffer.
void print_account_currency_line(const app::ReportFrame& frame);

}  // namespace voridi
