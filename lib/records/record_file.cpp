#include "records/record_file.h"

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

int read_record(console::RecordFile& file, void* buffer, int index, int size) {
  if (size <= 0) return -1;
  auto* bytes = static_cast<unsigned char*>(buffer);
  const long offset = record_offset(index, size);
  long got = offset < 0 ? -1 : file.read_at(offset, bytes, static_cast<std::size_t>(size));
  if (got == size) return 0;
  if (got < 0) got = 0;
  std::memset(bytes + got, 0, static_cast<std::size_t>(size - got));
  return -1;
}

bool holds_record(const console::RecordFile& file, int index, int size) {
  const long offset = record_offset(index, size);
  return offset >= 0 && file.size() >= offset + size;
}

int write_record(console::RecordFile& file, const void* buffer, int index, int size) {
  const long offset = record_offset(index, size);
  if (offset < 0) return -1;
  return file.write_at(offset, buffer, static_cast<std::size_t>(size)) == size ? 0 : -1;
}

}  // namespace records
