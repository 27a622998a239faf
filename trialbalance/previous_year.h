// Menu item 11: the previous-year fields of this company's accounts taken
// from the accounts file of another company of the installation, usually
// the one that holds the year before. Each account gets, as its
// previous_year_balance and previous_year_currency_balance, the balance
// (debit minus credit) of the account with the same number there, or 0
// when the other company has no such account. Nothing else changes, and
// the other company's file is only read.
#pragma once

namespace tresk {

// 0 after a run; -1 when nothing was done or an account could not be read
// or written (the failure is shown, and this company's accounts are as
// they were).
[[nodiscard]] int import_previous_year_balances();

}  // namespace tresk
