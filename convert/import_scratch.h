// Records the import holds aside in files of no name in memory, copied and
// read in large transfers: the records an import writes over (to put them
// back when it fails), and the entries its first reading of the exchange
// file took apart (so that the second reading need not take the lines
// apart again).
#pragma once
#include <optional>

#include "console/files.h"
#include "records/journal_record.h"
#include "records/record_blocks.h"

namespace convert {

// The records of a file that the import writes over: from the first of
// them to the file's old end, copied aside inside the system (not through
// the program's memory) before the first is written over. The writes go
// up one record at a time, so every later record written over lies in the
// copy; what lies past the old end goes when the file is cut back to it.
class KeptRecords {
 public:
  // Keeps the records from index on, unless they are kept already or the
  // file did not reach index; false when they cannot be copied aside.
  bool keep(console::RecordFile& file, long old_size, long record_size, int index);
  // The copied records back in their place; false when they cannot be.
  bool put_back(console::RecordFile& file);

 private:
  console::RecordFile copy_;
  long offset_ = 0;
  long bytes_ = 0;
};

// The entries of the first reading, in the order of their lines. The
// second reading takes entry n for the n-th journal line; where none can
// be read it takes the line apart itself.
class StagedEntries {
 public:
  StagedEntries() = default;
  StagedEntries(const StagedEntries&) = delete;
  StagedEntries& operator=(const StagedEntries&) = delete;

  // False when the file cannot be made.
  bool open();
  // Adds the next entry; false when it cannot be written.
  bool add(const records::JournalRecord& entry);
  // Writes what add() gathered; false when it cannot be written.
  bool finish();
  // Entry n (from 0) into entry; false when there is none.
  bool take(int n, records::JournalRecord& entry);

 private:
  console::RecordFile file_;
  std::optional<records::RecordAppender> writer_;
  std::optional<records::RecordScan> reader_;
  int count_ = 0;
};

}  // namespace convert
