#include "convert/import_scratch.h"

namespace convert {

namespace {

// The staged entries are read back a megabyte at a time.
constexpr int kReadBlockRecords = (1 << 20) / records::kJournalRecordSize;

}  // namespace

bool KeptRecords::keep(console::RecordFile& file, long old_size, long record_size, int index) {
  const long offset = static_cast<long>(index) * record_size;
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
  return !copy_.is_open() || file.copy_from(copy_, 0, offset_, bytes_).ok();
}

bool StagedEntries::open() {
  if (!file_.open_scratch("staged-entries")) return false;
  writer_.emplace(file_, records::kJournalRecordSize);
  return true;
}

bool StagedEntries::add(const records::JournalRecord& entry) {
  if (!writer_ || !writer_->append(entry, count_)) return false;
  ++count_;
  return true;
}

bool StagedEntries::finish() { return writer_ && writer_->flush().ok(); }

bool StagedEntries::take(int n, records::JournalRecord& entry) {
  if (!writer_ || n < 0 || n >= count_) return false;
  if (!reader_) reader_.emplace(file_, records::kJournalRecordSize, count_ - 1, records::ScanDirection::forward, kReadBlockRecords);
  return reader_->read(entry, n).ok();
}

}  // namespace convert
