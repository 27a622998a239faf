// The sort of the chart by name, item 7 of the chart-of-accounts program:
// records exchanged whole in the accounts file, as a shell sort on the
// names moves them, all or nothing across a stop at any moment (the pieces
// it shares with the number sort are app/account_sorts.h). A box with its
// title and caption stands while it runs, then the exchanges on row H - 2.
#pragma once

#include "console/record_file.h"
#include "records/account_index.h"
#include "records/account_record.h"

namespace voridi {

// Sorts the accounts file by name in place, refills the index and writes
// state_word into the header. A record that cannot be read or written stops
// the sort, every record goes back to its place, and a message says so.
// Beside a copy left by a number sort it refuses as that sort does (the
// chart may be the one the copy is to be put back over). True when the
// file is sorted.
[[nodiscard]] bool sort_accounts_by_name(console::RecordFile& accounts, records::AccountIndex& index,
                                         records::AccountFileState state_word);

}  // namespace voridi
