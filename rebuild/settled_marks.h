// Menu item 4: the entries of every balanced account of classes 5 and 9
// (debit total equal to credit total, neither 0) are marked settled, by
// walking each account's chain. Colour marks stay; entries already settled
// are marked again. The chains and totals must be current (item 1).
#pragma once

#include "records/account_record.h"

namespace fespo {

void mark_settled_postings();

// Whether an account's entries are marked: its number begins with 5 or 9
// and its totals balance without being 0.
bool is_settled_account(const records::AccountRecord& account);

}  // namespace fespo
