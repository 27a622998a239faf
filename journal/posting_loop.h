// Menu item 1: the posting loop. It shows the last journal entries, runs
// the entry form for one entry after another, posts each accepted entry
// into both accounts and links it into both accounts' chains, and deletes
// the last entry on request.
#pragma once

namespace journal {

// Runs until the form is left with Esc, or with Left in the date field,
// or a posting could not be written.
void post_entries();

// Posts current_entry as entry next_entry_number: both sides into their
// accounts (debit_slot, credit_slot), the entry's links, the entry itself,
// the next links of both predecessors, the journal header; then the
// screen line, the posted entry read back into current_entry and, where
// switched on, the automatic VAT line prepared from it. The form has set
// entry_debit_number, entry_credit_number, both slots and working_date.
// 0, or -1 when a record could not be read or written: the failure has
// then been reported and next_entry_number stays where it was.
[[nodiscard]] int post_current_entry();

// Deletes the last entry: takes it out of both accounts' totals, puts the
// chain ends and the predecessors' next links back, lowers last_index and
// offers the deleted entry again in current_entry. 0, or -1 when there is
// no entry (message line 34), an account of the entry is not in the index
// (lines 35, 36), or a record could not be read or written.
[[nodiscard]] int delete_last_entry();

// The answer to a yes/no question: the key, upper-cased, is the first
// letter of message line 38.
bool yes_key(int key);

// The automatic VAT line after a posting (VAT option bit 4 and a VAT code
// in the entry): accounts swapped, the profit-and-loss side's partner
// replaced by the VAT code's account, the amounts set to the last VAT
// amount. current_entry holds the posted entry.
void prepare_automatic_vat_line();

}  // namespace journal
