// Record files: arrays of fixed-size little-endian records, record i at
// byte offset i x size. Every transfer is one positioned read or write
// through the platform layer's unbuffered file, so a program may alternate
// reads and writes on one open file and see what another program wrote.
#pragma once
#include <bit>

#include "console/record_file.h"

namespace records {

// The record types are the file layouts byte for byte; that holds only on
// a little-endian host.
static_assert(std::endian::native == std::endian::little,
              "record layouts are little-endian and read without conversion");

// The four record sizes of the suite.
constexpr int kCompanyRecordSize = 1024;
constexpr int kAccountRecordSize = 256;
constexpr int kJournalRecordSize = 128;
constexpr int kVatTableSize = 480;

// Reads record `index` of `size` bytes into buffer. A failure when the
// whole record could not be read: a read error, or a record (wholly or
// partly) past the end of the file, which IoResult::past_end() tells apart;
// a negative index or size fails as a read of the file. After a failed
// read the part of the buffer that was not filled is zeroed.
console::IoResult read_record(console::RecordFile& file, void* buffer, int index, int size);

// True when the file holds record `index` of `size` bytes whole: a failed
// read of it is then a failure of the disk, not the end of the file.
[[nodiscard]] bool holds_record(const console::RecordFile& file, int index, int size);

// Writes record `index` of `size` bytes from buffer; a failure when the
// whole record was not written.
console::IoResult write_record(console::RecordFile& file, const void* buffer, int index, int size);

// The record size of each record type; the record headers add their types.
template <typename Record>
inline constexpr int kRecordSizeOf = 0;

template <typename Record>
concept FileRecord = kRecordSizeOf<Record> > 0 && sizeof(Record) == kRecordSizeOf<Record>;

// Typed forms: read_record(file, account, slot) and the like.
template <FileRecord Record>
console::IoResult read_record(console::RecordFile& file, Record& record, int index) {
  return read_record(file, &record, index, kRecordSizeOf<Record>);
}

template <FileRecord Record>
console::IoResult write_record(console::RecordFile& file, const Record& record, int index) {
  return write_record(file, &record, index, kRecordSizeOf<Record>);
}

}  // namespace records
