// The account panel under the entry form: three rows per side (debit rows
// H-7 to H-5, credit rows H-4 to H-2) about the account of record
// panel_slot: dates, name, rate, balance, codes, chain ends, month figures,
// percentages, previous-year balance and movement count.
#pragma once

#include "console/io_result.h"

namespace journal {

// Draws the panel of side 0 (debit) or 1 (credit) for the account record
// panel_slot (0: the suspense record, shown for an empty side). Besides
// the screen: current_account holds the record, the entry's debit_currency
// or credit_currency becomes the account's currency_index, and month_index
// becomes the month of the entry's date minus 1. A month outside 1 to 12
// shows no month figures. A figure too wide for its field fills it with
// '*'. When the record cannot be read the panel stays empty, the message
// names the file, nothing of the entry changes, and the failure is
// returned.
console::IoResult show_account_panel(int side);

// The panel of a side whose record `slot` a posting, a taking back or a
// correction has just read and written (panel_slot becomes slot): it only
// shows the record and leaves the entry's side currencies as the form set
// them; one that cannot be read again stays empty and says so.
void show_posted_account_panel(int side, int slot);

}  // namespace journal
