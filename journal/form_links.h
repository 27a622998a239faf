// What the entry form opens beyond its own fields: the account search
// (Down in an account field), the creation of a missing account and the
// editing of the panel's account (F11), the open-item matching of an
// open-item account in the posting loop, and the editors of the currency
// table (Down in the currency field) and of the VAT table (Down in the
// VAT-code field). Each lives in a file of its own.
#pragma once

#include "journal/posting.h"

namespace journal {

// The account search: the slot of the chosen account, whose record is
// then in current_account, or 0 when none was chosen. In the posting loop
// a single match is chosen at once, and the list of all accounts pauses
// with its browsing prompt.
[[nodiscard]] int pick_account(EntryWork work);

// Creates the account entry_debit_number (side 0) or entry_credit_number
// (side 1): 0 with panel_slot and current_account set to the new account,
// or -1 when it was abandoned or refused.
[[nodiscard]] int create_account_inline(int side);

// Edits the account of panel_slot (in current_account) on the panel rows
// of the side: 0 when it was written, -1 when abandoned.
[[nodiscard]] int edit_account_inline(int side);

// Lists the open entries of the account in current_account for marking.
void match_open_items();

// Takes the sum of the marked open items off the status row, where it
// stays while the entry that settles them is typed: once that entry is
// posted or left, the sum belongs to no entry on the screen.
void clear_open_item_sum();

// The currency table and VAT table editors; both return 0.
int edit_currency_table();
int edit_vat_table();

}  // namespace journal
