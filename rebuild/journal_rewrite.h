// The journal read whole and written back whole, for the operations that
// rewrite its entries (the sorts, the renumbering, the replacement of an
// account number): nothing reaches the file until the new journal is
// complete, and then it replaces the old one in one step, so that an
// entry can never be lost or doubled, also when the program is stopped.
#pragma once

#include "rebuild/fespo_program.h"
#include "rebuild/journal_order.h"
#include "rebuild/rebuild_pass.h"

namespace fespo {

// Reads the whole journal; entries are 1 to last_index (taken as 0 when
// the header holds less). False after telling the user: the file cannot be
// read or there is no memory to hold it (a message), or it ends before
// entry last_index (the stop box with the first entry missing).
[[nodiscard]] bool load_journal(FespoProgram& fespo, JournalImage& journal, int& last_index);

// For a sort: the keys of entries 1 to last_index (keyed[i] for entry i),
// read in one pass without holding the journal. False after telling the
// user as load_journal does.
[[nodiscard]] bool load_journal_keys(FespoProgram& fespo, JournalKey key, KeyedEntries& keyed, int& last_index);

// Replaces the journal file with its entries in the order of keyed; told
// as store_journal.
[[nodiscard]] bool store_journal_in_order(FespoProgram& fespo, const KeyedEntries& keyed, int last_index);

// Replaces the journal file with the image. False after telling the user:
// the message that the journal is unchanged, or, when the new file could
// not be opened again, the message that it cannot be read. True for a new
// journal in place whose directory could not be put on the disk, after the
// message that it may not outlast a power cut.
[[nodiscard]] bool store_journal(FespoProgram& fespo, const JournalImage& journal);

}  // namespace fespo
