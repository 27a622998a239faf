// The posting engine: one side of current_entry added to an account record
// or taken away again, and the journal header kept current. Side 0 is the
// debit side, side 1 the credit side; slot 0 is the suspense record (the
// accounts header), which takes the empty side of one-sided entries.
//
// Every record transfer is checked: a routine that could not read or write
// a record returns the failure, and the caller stops, puts back what its
// change wrote (journal_change.h) and says so.
#pragma once

#include "console/io_result.h"
#include "records/account_record.h"

namespace journal {

// The work an entry is typed and posted for: the posting loop (menu item
// 1), which moves an account's last dates and chain ends with each entry,
// or the correction (menu item 3), which leaves them as they are.
enum class EntryWork { posting_loop, correction };

// Adds side `side` of current_entry to account record `slot` (read into
// current_account and written back) by the library's posting rule
// (records::post_side): in the posting loop with the loop's rules, the old
// last_entry kept as the pending previous link; in the correction with the
// correction's rules, which leave dates and chain ends alone. For slot 0
// the open imbalance (stored amount 0) becomes the difference of the
// suspense totals. A failure when the record could not be read or written.
console::IoResult post_to_account(int side, int slot, EntryWork work);

// True when posting current_entry to the accounts of debit_slot and
// credit_slot keeps every total they keep within what a record keeps to
// the cent (records::side_keeps_totals). Otherwise shows message line 208
// with the account whose total would pass it (0 for the suspense record)
// and returns false: the entry is not posted. A record that cannot be read
// is left to the posting, which says so.
[[nodiscard]] bool totals_take_current_entry(EntryWork work);

// The mirror image (records::take_back_side): takes side `side` of
// current_entry out of record `slot`; in the posting loop the chain end
// goes back to the pending previous link, and an account whose first entry
// was this one loses both chain ends.
console::IoResult unpost_from_account(int side, int slot, EntryWork work);

// Writes last_index (next_entry_number - 1) and the open imbalance (stored
// amount 0) into the journal header, keeping its other bytes. Afterwards
// the colour is 978. A failure when the header could not be read or
// written.
console::IoResult rewrite_file_header();

// Archive state 2 in the journal header and in the program: totals or
// chains may no longer match the journal, and the main loop's warning box
// asks for the rebuild from now on. A failure when the header could not be
// read or written (the program keeps the state for the run all the same).
console::IoResult mark_journal_for_rebuild();

// After a failed read or write: message line 210 with the file and the
// reason, and archive state 2 in the journal header and in the program, so
// the warning box asks for the rebuild that puts totals and chains right
// again.
void report_posting_failure(const console::IoResult& failure);

}  // namespace journal
