// The account search list and its line.
#pragma once

#include "journal/posting.h"

namespace journal {

// The account search: the slot of the chosen account, whose record is
// then in current_account, or 0 when none was chosen. In the posting loop
// a single match is chosen at once, and the list of all accounts pauses
// with its browsing prompt.
[[nodiscard]] int pick_account(EntryWork work);

// Writes current_account as one line of 71 columns at the cursor: a class
// or group header whole in its own colour with number and name; a posting
// account with number, name, currency and both home totals. Afterwards the
// colour is 1022.
void show_account_pick_line();

}  // namespace journal
