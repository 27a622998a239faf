// The account rows on screen, written the same way by every list of the
// program from the account record buffer: the row of the account, the row
// of its currency figures, and the screen pause after every page of rows.
#pragma once

#include "app/printout.h"

namespace tresk {

// One row of the current account, exactly W columns, written into the
// body window. Returns the key that ended a screen pause (only a list on
// the screen pauses), else 0.
int show_balance_line(app::ReportTo to);
// The row with the account's currency figures (nothing for a header).
// Returns the key that ended a screen pause, else 0.
int show_balance_currency_line(app::ReportTo to);
// The screen pause: message line 17 on the status row and one key; the
// body area is cleared unless the key is Esc. Returns the key.
int wait_page_key();

// True when the rows show net amounts with the running balance.
bool net_form();
// The year change of the current account's row (layout 3).
double row_year_change();

}  // namespace tresk
