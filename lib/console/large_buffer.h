// Memory for a large buffer that is filled at once (a whole journal, the
// blocks a report keeps). It is asked for in huge pages where the system
// has them: a first touch of fresh memory costs a fault for every page,
// and on a virtual machine each of those is dear, so a few large pages
// cost far less than thousands of small ones.
//
// Every allocation made here counts as a large allocation of the test mode
// TAVIRO_FAIL_ALLOC (io_faults.h), which fails the ones it names.
#pragma once
#include <cstddef>

namespace console {

// size bytes as LargeBuffer allocates them; throws std::bad_alloc when
// they cannot be had. release_memory takes back what allocate_memory gave.
void* allocate_memory(std::size_t size);
void release_memory(void* memory, std::size_t size) noexcept;

// The same memory for a container: a table that a pass fills from end to
// end (the rebuild's links).
template <typename T>
struct LargeAllocator {
  using value_type = T;
  LargeAllocator() = default;
  template <typename U>
  LargeAllocator(const LargeAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(allocate_memory(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { release_memory(p, n * sizeof(T)); }
  friend bool operator==(const LargeAllocator&, const LargeAllocator&) { return true; }
};

class LargeBuffer {
 public:
  LargeBuffer() = default;
  // size bytes, not cleared; an empty buffer when they cannot be had.
  explicit LargeBuffer(std::size_t size);
  ~LargeBuffer() { release(); }
  LargeBuffer(LargeBuffer&& other) noexcept;
  LargeBuffer& operator=(LargeBuffer&& other) noexcept;
  LargeBuffer(const LargeBuffer&) = delete;
  LargeBuffer& operator=(const LargeBuffer&) = delete;

  unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return data_ == nullptr; }

 private:
  void release();

  unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
};

}  // namespace console
