// What the import holds aside: the records an import writes over (to put
// them back when it fails), in a file of no name in memory, copied in large
// transfers; and what its first reading of the exchange file took from the
// lines (so that the second pass need neither read the file again nor take
// its lines apart), in the program's memory.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "convert/exchange_fields.h"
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

// The entries of the first reading, in the order of their lines: the
// second pass takes entry n for the n-th journal line.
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

// The lines of the first reading that the second pass stores and writes,
// in their order: each line's kind and number, its fields 0 and 1 as the
// screen shows them, and the text of every line but the journal's (whose
// entries are staged).
class StagedLines {
 public:
  struct Line {
    ExchangeKind kind = ExchangeKind::journal;
    long number = 0;
    std::array<std::string_view, 2> head{};
    std::size_t head_fields = 0;  // 0 to 2
    std::string_view text;        // empty for a journal line
  };

  StagedLines() = default;
  StagedLines(const StagedLines&) = delete;
  StagedLines& operator=(const StagedLines&) = delete;

  // Adds the next line (each head field at most 255 characters); false
  // when no memory can be had for it.
  bool add(const Line& line);
  // The lines one after the other from the first; false after the last.
  // What a line refers to lives as long as the staged lines.
  bool next(Line& line);

 private:
  // The lines packed one after the other in pieces of a megabyte or more.
  struct Piece {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t used = 0;
  };
  std::vector<Piece> pieces_;
  std::size_t read_piece_ = 0;
  std::size_t read_at_ = 0;
};

}  // namespace convert
