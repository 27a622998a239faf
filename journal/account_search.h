// The account search list (pick_account, in form_links.h) and its line.
#pragma once

namespace journal {

// Writes current_account as one line of 71 columns at the cursor: a class
// or group header whole in its own colour with number and name; a posting
// account with number, name, currency and both home totals. Afterwards the
// colour is 1022.
void show_account_pick_line();

}  // namespace journal
