// The open-item matching of an open-item account in the posting loop, and
// the running sum of the marked items that it leaves on the status row.
#pragma once

namespace journal {

// Lists the open entries of the account in current_account for marking.
void match_open_items();

// Takes the sum of the marked open items off the status row, where it
// stays while the entry that settles them is typed: once that entry is
// posted or left, the sum belongs to no entry on the screen.
void clear_open_item_sum();

}  // namespace journal
