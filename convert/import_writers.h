// How the import's second pass writes the records of its lines: the
// accounts gathered from the program's account buffer and written in large
// transfers, the journal's entries in the blocks in which the first reading
// staged them, each block straight from where it lies. What one kind
// gathered is written when a line of another kind comes, so that the
// records reach the files in the order of the lines and the import stops
// at the first that cannot be written.
#pragma once
#include <cstddef>

#include "convert/convert_program.h"
#include "convert/exchange_fields.h"
#include "convert/import_scratch.h"
#include "records/record_blocks.h"

namespace convert {

// What a write came to; each failure has a message of its own.
enum class WriteOutcome {
  done,
  entry_missing,  // the first reading staged no entry for a journal line
  record_unreadable,  // a record about to be written over could not be read
  write_failed,
};

// The journal's entries, written block by block as the accounts' appender
// writes its records: a block when the next journal line needs a new one
// or a line of another kind comes, the records it writes over kept first.
// The program's entry is not filled line by line: before a block is written
// it takes the block's last entry, and a line whose block before cannot be
// written takes its own, so that it always ends as the last line left it.
class JournalBlocks {
 public:
  JournalBlocks(ConvertProgram& p, const StagedEntries& staged, KeptBlocks& kept)
      : p_(p), staged_(staged), kept_(kept) {}

  // The next journal lines' entries join the blocks being gathered, at
  // the records the journal count names, each block written when it is
  // full and the next line needs a new one.
  WriteOutcome add_lines(std::size_t count);
  // Writes the block being gathered, when there is one.
  WriteOutcome flush();
  // A journal line's write failed before its entry joined a block (what
  // other lines gathered could not be written): the program's entry as
  // the line leaves it.
  void line_failed();

 private:
  // The staged entry of the next journal line; nullptr when none was staged.
  const records::JournalRecord* next_entry() const;
  WriteOutcome write_block();

  ConvertProgram& p_;
  const StagedEntries& staged_;
  KeptBlocks& kept_;
  std::size_t block_ = 0;  // the block being gathered
  std::size_t taken_ = 0;  // its entries taken so far
};

class ImportWriters {
 public:
  ImportWriters(ConvertProgram& p, const StagedEntries& staged, KeptBlocks& kept);

  // Writes the record of a line of the kind at the next count: the
  // program's company record or account, or the line's staged entry.
  WriteOutcome write_line(ExchangeKind kind);
  // The same for `count` journal lines in a row.
  WriteOutcome write_journal_lines(std::size_t count);
  // Writes everything gathered.
  WriteOutcome flush();

 private:
  WriteOutcome flush_accounts();

  ConvertProgram& p_;
  records::RecordAppender accounts_;
  JournalBlocks journal_;
};

}  // namespace convert
