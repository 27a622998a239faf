#include "records/record_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace records {

namespace {

// Byte offset of a record, or -1 when index or size cannot name one.
long record_offset(int index, int size) {
  if (index < 0 || size <= 0) return -1;
  return static_cast<long>(index) * static_cast<long>(size);
}

}  // namespace

console::IoResult read_record(console::RecordFile& file, void* buffer, int index, int size) {
  if (size <= 0) return console::IoResult::failure(console::IoCall::read, file.path(), EINVAL);
  auto* bytes = static_cast<unsigned char*>(buffer);
  const long offset = record_offset(index, size);
  long got = 0;
  console::IoResult result = offset < 0 ? console::IoResult::failure(console::IoCall::read, file.path(), EINVAL)
                                        : file.read_at(offset, bytes, static_cast<std::size_t>(size), got);
  if (result && got == size) return result;
  std::memset(bytes + got, 0, static_cast<std::size_t>(size - got));
  // A short read is the end of the file: the record is not (all) there.
  if (result) return console::IoResult::past_end_of(file.path());
  return result;
}

bool holds_record(const console::RecordFile& file, int index, int size) {
  const long offset = record_offset(index, size);
  long bytes = 0;
  return offset >= 0 && file.size(bytes) && bytes >= offset + size;
}

console::IoResult write_record(console::RecordFile& file, const void* buffer, int index, int size) {
  const long offset = record_offset(index, size);
  if (offset < 0) return console::IoResult::failure(console::IoCall::write, file.path(), EINVAL);
  return file.write_at(offset, buffer, static_cast<std::size_t>(size));
}

}  // namespace records
