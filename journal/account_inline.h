// Accounts created and edited from the entry form, on the panel rows of
// the account's side.
#pragma once

namespace journal {

// Creates the account entry_debit_number (side 0) or entry_credit_number
// (side 1): 0 with panel_slot and current_account set to the new account,
// or -1 when it was abandoned or refused.
[[nodiscard]] int create_account_inline(int side);

// Edits the account of panel_slot (in current_account) on the panel rows
// of the side: 0 when it was written, -1 when abandoned.
[[nodiscard]] int edit_account_inline(int side);

}  // namespace journal
