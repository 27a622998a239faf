// The balance-sheet program's screen rows of a listed entry, for its
// statements and its ledger cards: the entry's row in either layout, and
// in currency mode the row of its account side's currency. Both are drawn
// from the running sums as they stand.
#pragma once

namespace statements {

void draw_statement_line(int record);
void show_statement_currency_line();

}  // namespace statements
