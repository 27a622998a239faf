// Memory for a large buffer that is filled at once (a whole journal, the
// blocks a report keeps). Its pages are made present when it is allocated,
// in one call, instead of one fault at a time as they are first touched,
// which costs far more, above all on a virtual machine.
#pragma once
#include <cstddef>

namespace console {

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
