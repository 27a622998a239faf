// What the import holds aside: the records an import writes over (to put
// them back when it fails), the accounts' in a file of no name in memory,
// copied in large transfers, the journal's block by block; and what its
// first reading of the exchange file took from the lines (so that the
// second pass need neither read the file again nor take its journal lines
// apart), in the program's memory.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "console/record_file.h"
#include "convert/exchange_fields.h"
#include "convert/import_echo.h"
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

// The records of the journal that the import writes over, kept block by
// block: before a block of entries is written, the records it writes over
// are read straight into the memory the block before was staged in, which
// the import needs no more once that block is written. So the records kept
// take no memory beyond the staged entries' (but for a block that finds no
// such room, the first of each run of journal lines). Only what the file
// held before (up to its old end) is kept: what lies past that goes when
// the file is cut back.
class KeptBlocks {
 public:
  KeptBlocks() = default;
  KeptBlocks(const KeptBlocks&) = delete;
  KeptBlocks& operator=(const KeptBlocks&) = delete;

  // The file's old size; nothing is kept before it is set.
  void set_old_size(long size) { old_size_ = size; }
  // Reads the records that `size` bytes written at `offset` write over,
  // into `room` when it holds them, else into a buffer of their own; false
  // when they cannot be read.
  bool keep(console::RecordFile& file, long offset, std::size_t size, std::span<std::byte> room);
  // Every kept block back in its place; false when one cannot be written.
  bool put_back(console::RecordFile& file);

 private:
  struct Block {
    long offset;
    std::size_t size;
    const std::byte* bytes;
  };
  std::vector<Block> blocks_;
  std::vector<std::unique_ptr<std::byte[]>> buffers_;  // for blocks that found no room
  long old_size_ = 0;
};

// The entries of the first reading, in the order of their lines, in the
// blocks in which the second pass writes them: a run of journal lines
// between lines of other kinds in blocks of records::kScanBlockRecords,
// the last one of a run shorter. A block's entries lie together in
// memory, so that it is written from where it lies.
class StagedEntries {
 public:
  static constexpr int kBlockEntries = records::kScanBlockRecords;

  StagedEntries() = default;
  StagedEntries(const StagedEntries&) = delete;
  StagedEntries& operator=(const StagedEntries&) = delete;

  // Adds the next entry: the first of a block when it starts a run of
  // journal lines or the block before is full. False when no memory can
  // be had for it.
  bool add(const records::JournalRecord& entry, bool starts_run);
  // Whether the entry added last is the first of its block.
  bool last_begins_block() const { return !blocks_.empty() && blocks_.back().size() == 1; }
  // The number of blocks, and block b (from 0) where it lies.
  std::size_t blocks() const { return blocks_.size(); }
  std::span<records::JournalRecord> block(std::size_t b) const { return blocks_[b]; }

 private:
  // The entries in pieces of a few megabytes, so that none is moved while
  // more come; a block never runs over the end of a piece.
  std::vector<std::unique_ptr<records::JournalRecord[]>> pieces_;
  int piece_used_ = 0;
  std::vector<std::span<records::JournalRecord>> blocks_;
};

// The lines of the first reading that the second pass stores and writes,
// in their order: each company and account line's kind and number, its
// fields 0 and 1 as the screen shows them, and its text; the journal lines
// (whose entries are staged) in stretches, each the number of its lines
// and their heads as far as they can still be seen once all are written.
class StagedLines {
 public:
  struct Line {
    ExchangeKind kind = ExchangeKind::journal;
    long number = 0;
    std::array<std::string_view, 2> head{};
    std::size_t head_fields = 0;  // 0 to 2
    std::string_view text;
    // A stretch of journal lines: how many, and their heads.
    std::size_t journal_lines = 0;
    const HeadRun* journal_heads = nullptr;
  };

  StagedLines() = default;
  StagedLines(const StagedLines&) = delete;
  StagedLines& operator=(const StagedLines&) = delete;

  // Adds the next company or account line (each head field at most 255
  // characters); false when no memory can be had for it.
  bool add(const Line& line);
  // Adds the next stretch of journal lines; false when no memory can be
  // had for it.
  bool add_journal_lines(std::size_t count, const HeadRun& heads);
  // The lines and stretches one after the other from the first; false
  // after the last. What a line refers to lives as long as the staged lines.
  bool next(Line& line);

 private:
  // The lines packed one after the other in pieces of a megabyte or more;
  // a stretch of journal lines as a line that names its place in stretches_.
  struct Piece {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t used = 0;
  };
  struct JournalStretch {
    std::size_t lines;
    HeadRun heads;
  };
  bool add_packed(const Line& line, long number);

  std::vector<Piece> pieces_;
  std::vector<JournalStretch> stretches_;
  std::size_t read_piece_ = 0;
  std::size_t read_at_ = 0;
};

}  // namespace convert
