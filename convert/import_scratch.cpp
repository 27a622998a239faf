#include "convert/import_scratch.h"

#include <new>
#include <utility>

namespace convert {

namespace {

// Entries per piece of the staged entries: 8 MiB.
constexpr int kPieceEntries = (8 << 20) / records::kJournalRecordSize;

}  // namespace

bool KeptRecords::keep(console::RecordFile& file, long old_size, long record_size, int index) {
  const long offset = static_cast<long>(index) * record_size;
  if (copy_.is_open() || index < 0 || offset >= old_size) return true;
  if (!copy_.open_scratch()) return false;
  if (copy_.copy_from(file, offset, 0, old_size - offset)) {
    offset_ = offset;
    bytes_ = old_size - offset;
    return true;
  }
  copy_.close();
  return false;
}

bool KeptRecords::put_back(console::RecordFile& file) {
  return !copy_.is_open() || file.copy_from(copy_, 0, offset_, bytes_);
}

bool StagedEntries::add(const records::JournalRecord& entry) {
  const int at = count_ % kPieceEntries;
  if (at == 0) {
    std::unique_ptr<records::JournalRecord[]> piece(new (std::nothrow) records::JournalRecord[kPieceEntries]);
    if (!piece) return false;
    pieces_.push_back(std::move(piece));
  }
  pieces_.back()[at] = entry;
  ++count_;
  return true;
}

bool StagedEntries::take(int n, records::JournalRecord& entry) const {
  if (n < 0 || n >= count_) return false;
  entry = pieces_[static_cast<std::size_t>(n / kPieceEntries)][n % kPieceEntries];
  return true;
}

}  // namespace convert
