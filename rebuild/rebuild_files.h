// Reading and writing the accounts and journal files for the rebuild, and
// writing its result so that an interruption at any point leaves files
// that the next rebuild puts right.
#pragma once
#include <vector>

#include "console/record_file.h"
#include "rebuild/fespo_program.h"
#include "rebuild/journal_order.h"
#include "rebuild/rebuild_pass.h"
#include "records/account_record.h"
#include "records/journal_record.h"

namespace fespo {

// Account records 0 to slot_count - 1; a failure (past the end of the file
// when it holds fewer) names the call and the file.
console::IoResult read_accounts(console::RecordFile& file, int slot_count,
                                std::vector<records::AccountRecord>& accounts);

// Whole journal records first to first + count - 1; `got` tells how many
// (fewer only at the end of the file).
console::IoResult read_entries(console::RecordFile& file, long first, long count, records::JournalRecord* into,
                               long& got);

// The whole journal file as records (header, entries and whatever follows
// last_index); a failure when it is shorter than a header or cannot be read.
console::IoResult read_journal(console::RecordFile& file, JournalImage& journal);

// How a replacement of the journal ended, and the call that failed (on the
// journal, its working file or the directory) when it did not end
// replaced.
struct [[nodiscard]] JournalReplacement {
  enum class Outcome {
    replaced,      // the file holds the image and is open again
    not_written,   // the old file is untouched
    not_reopened,  // the file holds the image but could not be opened again
    not_synced,    // the file holds the image and is open again, but its name
                   // did not reach the disk: a power cut may bring the old back
  };
  Outcome outcome = Outcome::replaced;
  console::IoResult failure;
};

// Replaces the journal file as a whole with the image: a temporary file
// beside it is written, synced and renamed over it, and the directory
// synced, so that an interruption, a failed write or a power cut leaves
// either the old file or the new one, never a mixture. The program's open
// journal is then opened again on the new file.
JournalReplacement replace_journal(FespoProgram& fespo, const JournalImage& journal);

// The same with the journal's own records, entries 1 to last_index put in
// the order of keyed (entry i is the one at keyed[i].place); whatever
// follows last_index stays as it is, and so does the header, but for its
// archive state, marked for the rebuild that follows the sort. The entries
// are read from the file as they are written, so no copy of the whole
// journal is held.
JournalReplacement replace_journal_in_order(FespoProgram& fespo, const KeyedEntries& keyed, int last_index);

// Writes the rebuild's result with the journal marked for the rebuild
// (records::marked_for_rebuild) from before its first write that can
// leave totals out of step with the journal: when entries moved, the
// journal is replaced as a whole with the mark in its header; otherwise
// the mark is written and put on the disk first, and only links, and the
// record after the kept entries, change in place while the header still
// counts every old entry. The accounts follow; once both files are on the
// disk, the header with its archive state cleared comes last, and is put
// on the disk too. The failure of the read, write or sync that stopped it
// (the journal stays marked then).
console::IoResult write_changes(FespoProgram& fespo, const std::vector<records::AccountRecord>& accounts, const RebuildPlan& plan,
                   const records::JournalFileHeader& header_before);

}  // namespace fespo
