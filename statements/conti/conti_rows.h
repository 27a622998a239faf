// The account-statement program's screen rows of a listed entry, drawn
// from the running sums as they stand: the entry's row and the row of its
// account side's currency for statements; for ledger cards in currency
// mode, an entry with a currency on either side has a row of its own and
// the row of its account side's amounts.
#pragma once

namespace statements {

void draw_entry_line(int record);
void show_entry_currency_line();
void draw_card_entry_line(int record);
void show_card_entry_amounts();

}  // namespace statements
