// A whole file mapped read-only into memory, for a report that visits
// records all over a large file (RecordFile::map_for_reading).
#pragma once
#include <cstddef>

namespace console {

// The file as it stood when it was mapped; empty when it could not be
// mapped.
class FileMapping {
 public:
  FileMapping() = default;
  FileMapping(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  ~FileMapping() { release(); }
  FileMapping(FileMapping&& other) noexcept;
  FileMapping& operator=(FileMapping&& other) noexcept;
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  const unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return data_ == nullptr; }

 private:
  void release();

  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace console
