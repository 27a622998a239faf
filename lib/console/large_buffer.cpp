#include "console/large_buffer.h"

#include <sys/mman.h>

#include <new>
#include <utility>

#include "console/io_faults.h"

namespace console {

namespace {

// Below this the ordinary heap serves as well.
constexpr std::size_t kMappedFrom = std::size_t{1} << 20;

// size bytes of fresh memory in huge pages where they can be had; nullptr
// when there is no memory.
void* map_memory(std::size_t size) {
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  ::madvise(p, size, MADV_HUGEPAGE);  // a hint: without huge pages the memory serves as well
#ifdef MADV_POPULATE_WRITE
  // The pages are made at once in one call rather than one fault each as
  // they are first written (a hint too: older systems fault them in).
  ::madvise(p, size, MADV_POPULATE_WRITE);
#endif
  return p;
}

}  // namespace

void* allocate_memory(std::size_t size) {
  if (allocation_fails()) throw std::bad_alloc();
  if (size >= kMappedFrom) {
    void* p = map_memory(size);
    if (!p) throw std::bad_alloc();
    return p;
  }
  return ::operator new(size);
}

void release_memory(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  if (size >= kMappedFrom) {
    ::munmap(memory, size);
  } else {
    ::operator delete(memory);
  }
}

LargeBuffer::LargeBuffer(std::size_t size) {
  if (size == 0 || allocation_fails()) return;
  if (size >= kMappedFrom) {
    if (void* p = map_memory(size)) {
      data_ = static_cast<unsigned char*>(p);
      size_ = size;
      mapped_ = true;
      return;
    }
  }
  data_ = new (std::nothrow) unsigned char[size];
  if (data_) size_ = size;
}

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, false);
  }
  return *this;
}

void LargeBuffer::release() {
  if (!data_) return;
  if (mapped_) {
    ::munmap(data_, size_);
  } else {
    delete[] data_;
  }
  data_ = nullptr;
  size_ = 0;
  mapped_ = false;
}

}  // namespace console
