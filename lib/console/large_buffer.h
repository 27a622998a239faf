// Memory for a large buffer that is filled at once (a whole journal, the
// blocks a report keeps). Its pages are made present when it is allocated,
// in one call, instead of one fault at a time as they are first touched,
// which costs far more, above all on a virtual machine.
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
struct PrefaultedAllocator {
  using value_type = T;
  PrefaultedAllocator() = default;
  template <typename U>
  PrefaultedAllocator(const PrefaultedAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(allocate_memory(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { release_memory(p, n * sizeof(T)); }
  friend bool operator==(const PrefaultedAllocator&, const PrefaultedAllocator&) { return true; }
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
