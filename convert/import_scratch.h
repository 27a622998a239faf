// Records the import holds aside: the records an import writes over (to
// put them back when it fails), in a file of no name in memory, copied in
// large transfers; and the entries its first reading of the exchange file
// took apart (so that the second reading need not take the lines apart
// again), in the program's memory.
#pragma once
#include <memory>
#include <vector>

#include "console/files.h"
#include "records/journal_record.h"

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

  // Adds the next entry; false when no memory can be had for it.
  bool add(const records::JournalRecord& entry);
  // Entry n (from 0) into entry; false when there is none.
  bool take(int n, records::JournalRecord& entry) const;

 private:
  // The entries in pieces of a few megabytes, so that none is moved while
  // more come.
  std::vector<std::unique_ptr<records::JournalRecord[]>> pieces_;
  int count_ = 0;
};

}  // namespace convert
