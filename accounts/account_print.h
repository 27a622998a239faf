// The printed account list: its page header, account lines and currency
// lines, written to the printout after its left margin.
#pragma once

#include "app/printout.h"

namespace voridi {

// The header lines of a page (after the start of page and the top margin,
// which the printout writes).
void print_accounts_page_header(app::Printout& printout);
// The line of the account in the account buffer, record number j.
void print_account_line(const app::Printout& printout, int record);
// The currency line of the account in the account buffer.
void print_account_currency_line(const app::Printout& printout);

}  // namespace voridi
