/*
 * Holds aside what an import writes over, and what its first reading took from the exchange file.
 * KeptRecords copies a file's records, from one index to the old end, into a scratch file once,
 * and copies them back on put_back. KeptBlocks reads each region about to be written over into
 * room the caller gives, or into a buffer of its own, and put_back writes them all back.
 * StagedEntries lays entries into fixed pieces as contiguous blocks. StagedLines packs each line
 * behind a fixed head into byte pieces, and next reads them back in the order they were added.
 */
#include "convert/import_scratch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace convert {

namespace {

// Entries per piece of the staged entries: 8 MiB.
constexpr int kPieceEntries = (8 << 20) / records::kJournalRecordSize;

}  // namespace

bool KeptRecords::keep(console::RecordFile& file, long old_size, long record_size, int index) {
  const long offset = static_cast<long>(index) * record_size;
  // Only the first call that reaches a record inside the old file copies anything; later calls
  // find the copy open. Example: index 3 with 64-byte records gives offset 192, and an old size of
  // 500 keeps 308 bytes.
  if (copy_.is_open() || index < 0 || offset >= old_size) return true;
  if (!copy_.open_scratch("kept-records")) return false;
  if (copy_.copy_from(file, offset, 0, old_size - offset)) {
    offset_ = offset;
    bytes_ = old_size - offset;
    return true;
  }
  // A copy of no name in memory: closing it loses nothing, and the failed
  // copy is what the import reports.
  static_cast<void>(copy_.close());
  return false;
}

bool KeptRecords::put_back(console::RecordFile& file) {
  // Nothing kept means nothing to put back, and that counts as success.
  return !copy_.is_open() || file.copy_from(copy_, 0, offset_, bytes_).ok();
}

bool KeptBlocks::keep(console::RecordFile& file, long offset, std::size_t size, std::span<std::byte> room) {
  if (offset >= old_size_) return true;
  // Only bytes before the old end are kept: old size 1000, offset 900 and size 256 keep 100 bytes.
  const auto kept = static_cast<std::size_t>(std::min<long>(static_cast<long>(size), old_size_ - offset));
  std::byte* bytes = room.data();
  if (room.size() < kept) {
    // buffers_ keeps owning this buffer, so the Block's pointer stays valid until put_back. The
    // memory in room must likewise stay untouched until then.
    buffers_.push_back(std::make_unique_for_overwrite<std::byte[]>(kept));
    bytes = buffers_.back().get();
  }
  long got = 0;
  if (!file.read_at(offset, bytes, kept, got) || got != static_cast<long>(kept)) return false;
  blocks_.push_back(Block{offset, kept, bytes});
  return true;
}

bool KeptBlocks::put_back(console::RecordFile& file) {
  bool whole = true;
  // The write comes before &&, so every block is written even after one fails.
  for (const Block& block : blocks_) whole = file.write_at(block.offset, block.bytes, block.size).ok() && whole;
  return whole;
}

bool StagedEntries::add(const records::JournalRecord& entry, bool starts_run) {
  if (starts_run || blocks_.empty() || blocks_.back().size() == kBlockEntries) {
    // A new piece starts when fewer than a full block's entries remain, so a block never crosses a
    // piece's end. What is left of the old piece stays unused.
    if (pieces_.empty() || kPieceEntries - piece_used_ < kBlockEntries) {
      std::unique_ptr<records::JournalRecord[]> piece(new (std::nothrow) records::JournalRecord[kPieceEntries]);
      if (!piece) return false;
      pieces_.push_back(std::move(piece));
      piece_used_ = 0;
    }
    blocks_.emplace_back(pieces_.back().get() + piece_used_, 0);
  }
  std::span<records::JournalRecord>& block = blocks_.back();
  // The block grows by one entry over piece memory it already points into.
  block = std::span(block.data(), block.size() + 1);
  block.back() = entry;
  ++piece_used_;
  return true;
}

namespace {

// A staged line: kind, number of head fields, the two head lengths, the
// line number, the text's length, then the head fields and the text.
struct LineHead {
  std::uint8_t kind;
  std::uint8_t head_fields;
  std::uint8_t head_lengths[2];
  std::uint32_t text_length;
  long number;
};

constexpr std::size_t kLinePiece = std::size_t{1} << 20;

}  // namespace

bool StagedLines::add_packed(const Line& line, long number) {
  LineHead h{};
  h.kind = static_cast<std::uint8_t>(line.kind);
  h.head_fields = static_cast<std::uint8_t>(line.head_fields);
  for (std::size_t i = 0; i < 2; ++i) h.head_lengths[i] = static_cast<std::uint8_t>(std::min<std::size_t>(line.head[i].size(), 255));
  h.text_length = static_cast<std::uint32_t>(line.text.size());
  h.number = number;
  // Example: heads of 5 and 3 characters with 10 bytes of text take sizeof h + 18 bytes.
  const std::size_t bytes = sizeof h + h.head_lengths[0] + h.head_lengths[1] + line.text.size();
  if (pieces_.empty() || pieces_.back().size - pieces_.back().used < bytes) {
    Piece piece;
    // A line larger than a megabyte gets a piece of exactly its size. Room left in the previous
    // piece is skipped, and next steps over it by stopping at used.
    piece.size = std::max(kLinePiece, bytes);
    piece.bytes.reset(new (std::nothrow) char[piece.size]);
    if (!piece.bytes) return false;
    pieces_.push_back(std::move(piece));
  }
  Piece& piece = pieces_.back();
  char* at = piece.bytes.get() + piece.used;
  std::memcpy(at, &h, sizeof h);
  at += sizeof h;
  for (std::size_t i = 0; i < 2; ++i) at += line.head[i].copy(at, h.head_lengths[i]);
  line.text.copy(at, line.text.size());
  piece.used += bytes;
  return true;
}

bool StagedLines::add(const Line& line) { return add_packed(line, line.number); }

bool StagedLines::add_journal_lines(std::size_t count, const HeadRun& heads) {
  try {
    stretches_.push_back(JournalStretch{count, heads});
  } catch (const std::bad_alloc&) {
    return false;
  }
  // A default Line has kind journal, which next takes as a stretch whose number is its index in
  // stretches_.
  return add_packed(Line{}, static_cast<long>(stretches_.size() - 1));
}

bool StagedLines::next(Line& line) {
  while (read_piece_ < pieces_.size() && read_at_ == pieces_[read_piece_].used) {
    ++read_piece_;
    read_at_ = 0;
  }
  if (read_piece_ == pieces_.size()) return false;
  const char* at = pieces_[read_piece_].bytes.get() + read_at_;
  LineHead h;
  std::memcpy(&h, at, sizeof h);
  at += sizeof h;
  line.kind = static_cast<ExchangeKind>(h.kind);
  line.number = h.number;
  line.head_fields = h.head_fields;
  for (std::size_t i = 0; i < 2; ++i) {
    line.head[i] = std::string_view(at, h.head_lengths[i]);
    at += h.head_lengths[i];
  }
  line.text = std::string_view(at, h.text_length);
  read_at_ += sizeof h + h.head_lengths[0] + h.head_lengths[1] + h.text_length;
  line.journal_lines = 0;
  line.journal_heads = nullptr;
  if (line.kind == ExchangeKind::journal) {
    // A stretch: the number is its place.
    const JournalStretch& stretch = stretches_[static_cast<std::size_t>(h.number)];
    line.number = 0;
    line.journal_lines = stretch.lines;
    line.journal_heads = &stretch.heads;
  }
  return true;
}

}  // namespace convert
