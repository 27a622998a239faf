// Reading many records of a record file without one system call each.
//
// A report, an export or a chain walk reads thousands of records in a row
// while nothing else can write the file between two of its reads, so it
// reads large blocks through the platform layer and hands the records out
// from memory. Each record comes out exactly as read_record would give it:
// success when the whole record was read; a failure when it lies (wholly
// or partly) past the end of the file or its block could not be read, with
// the bytes that were read kept and the rest of the buffer zeroed. So a
// loop that stops at the first failed read stops at the same record as
// with read_record, and reports the same failure.
//
// A reader lives for one pass of one report: what it holds is never kept
// across the start of another program, which could write the file. A
// program that writes the file during the pass calls forget() after the
// write, or writes only records that the pass has already handed out.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "console/large_buffer.h"
#include "console/record_file.h"
#include "records/record_file.h"

namespace records {

// Records per block of a file-order scan (64 KiB of journal records).
constexpr int kScanBlockRecords = 512;
// Records per block of a chain walk's cache (16 KiB of journal records).
constexpr int kCacheBlockRecords = 128;

// One block of consecutive records as read from the file.
class RecordBlock {
 public:
  explicit RecordBlock(int record_size) : size_(record_size) {}

  // Reads up to count records from record `first` on. A failure when the
  // read itself failed; a short read is not a failure here.
  console::IoResult load(console::RecordFile& file, int first, int count);
  bool holds(int index) const { return loaded_ && index >= first_ && index < first_ + count_; }
  // Record index of the loaded range into buffer, as read_record would.
  console::IoResult copy(const console::RecordFile& file, int index, void* buffer) const;
  void clear() { loaded_ = false; }

 private:
  int size_;
  bool loaded_ = false;
  int first_ = 0;
  int count_ = 0;        // records asked for
  long bytes_read_ = 0;  // bytes that came
  std::vector<unsigned char> bytes_;
};

enum class ScanDirection { forward, backward };

// A scan in file order: a record outside the current block loads the block
// that starts at it (going backward, the block that ends at it). Going
// back (a page turned back) simply loads again.
class RecordScan {
 public:
  // last: the highest record the scan will ask for, so that no block reads
  // beyond it; 0 for no limit.
  RecordScan(console::RecordFile& file, int record_size, int last = 0,
             ScanDirection direction = ScanDirection::forward, int block_records = kScanBlockRecords);

  console::IoResult read(void* buffer, int index);
  template <FileRecord Record>
  console::IoResult read(Record& record, int index) {
    return read(&record, index);
  }
  // Drops what was read, after the program wrote the file.
  void forget() { block_.clear(); }

 private:
  console::RecordFile& file_;
  int size_;
  int last_;
  ScanDirection direction_;
  int block_records_;
  RecordBlock block_;
};

// Records in any order (chain walks): every block read is kept for the
// reader's life, so a record is read from the file at most once however
// often walks come back to it. At most the whole file is held; a large
// file is mapped read-only instead, which costs far less than copying it:
// the system's copy of the file serves, and no memory of the program's
// own is filled with it.
// Records written through write() are seen at once either way.
class RecordCache {
 public:
  RecordCache(console::RecordFile& file, int record_size, int block_records = kCacheBlockRecords);

  console::IoResult read(void* buffer, int index);
  template <FileRecord Record>
  console::IoResult read(Record& record, int index) {
    return read(&record, index);
  }
  // A large file mapped now rather than at the first read, so that
  // held_bytes reaches its records from the start.
  void map_now();
  // The bytes of record index where the file is held in memory (a large
  // file, mapped) and the record lies within it; nullptr otherwise. They stay valid while the reader lives and forget()
  // is not called.
  const unsigned char* held_bytes(int index) const;
  // A hint that record index is read next: where it is held in memory its
  // bytes are fetched ahead, while the caller works on the record before.
  void prefetch(int index) const;
  // Writes a record to the file (as write_record) and keeps the cached
  // copy equal to it.
  console::IoResult write(const void* buffer, int index);
  template <FileRecord Record>
  console::IoResult write(const Record& record, int index) {
    return write(&record, index);
  }
  void forget();

 private:
  struct Block {
    unsigned char* bytes = nullptr;  // nullptr: not read yet
    long bytes_read = 0;
  };
  // Room for one more block's bytes.
  unsigned char* room_for_block();

  console::RecordFile& file_;
  int size_;
  int block_records_;
  std::size_t block_bytes_;
  bool mapping_tried_ = false;
  console::FileMapping mapping_;
  std::vector<Block> blocks_;
  // The blocks' bytes, carved from large buffers in the order they are read.
  std::vector<console::LargeBuffer> chunks_;
  std::size_t chunk_used_ = 0;
};

// Records appended one after the other (an import): gathered and written
// in large transfers. A failed write is found when the gathered records
// are written, at the latest by flush(); records that were not written
// are then dropped, and written() tells how far the file is whole. The
// memory of its block is had when it is made (has_memory()), so that
// nothing it writes waits on memory that may not come.
class RecordAppender {
 public:
  RecordAppender(console::RecordFile& file, int record_size, int block_records = kScanBlockRecords);
  // Records gathered and not flushed are dropped: a caller flushes and
  // hears of the failure before it relies on them.
  ~RecordAppender() = default;
  RecordAppender(const RecordAppender&) = delete;
  RecordAppender& operator=(const RecordAppender&) = delete;

  // False when the memory of its block could not be had; every append
  // then fails.
  [[nodiscard]] bool has_memory() const { return !bytes_.empty(); }
  // Record index (the one after the last appended, or any other, which
  // writes what was gathered first). A failure when a write failed; every
  // later call reports it again.
  [[nodiscard]] console::IoResult append(const void* buffer, int index);
  template <FileRecord Record>
  [[nodiscard]] console::IoResult append(const Record& record, int index) {
    return append(&record, index);
  }
  [[nodiscard]] console::IoResult flush();
  // The index after the last record written whole, from the first index
  // appended on (0 before anything was written).
  int written() const { return written_; }

 private:
  console::RecordFile& file_;
  int size_;
  console::LargeBuffer bytes_;
  std::size_t used_ = 0;
  int first_ = 0;  // index of the first gathered record
  int written_ = 0;
  console::IoResult failure_;
};

// The journal's readers.
inline RecordScan journal_scan(console::RecordFile& journal, int last = 0) {
  return RecordScan(journal, kJournalRecordSize, last);
}
inline RecordCache journal_cache(console::RecordFile& journal) { return RecordCache(journal, kJournalRecordSize); }

}  // namespace records
