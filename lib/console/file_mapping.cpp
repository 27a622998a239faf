/*
 * Owns a read-only mapping and unmaps it on destruction or move-assignment. A moved-from mapping
 * is left empty, so its destructor unmaps nothing.
 */
#include "console/file_mapping.h"

#include <sys/mman.h>

#include <utility>

namespace console {

FileMapping::FileMapping(FileMapping&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept {
  // The self-move check keeps release() from unmapping the data being kept.
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void FileMapping::release() {
  if (data_) ::munmap(const_cast<unsigned char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace console
