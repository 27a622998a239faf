// Little-endian fields read straight from a byte image at an offset, so a
// test can check a file's bytes without the record types it is testing.
#pragma once
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "support/file_bytes.h"

namespace test_support {

template <typename T>
T field_at(const Bytes& bytes, std::size_t offset) {
  T value{};
  if (offset + sizeof value > bytes.size()) throw std::out_of_range("field beyond the image");
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

inline std::int32_t i32_at(const Bytes& bytes, std::size_t offset) { return field_at<std::int32_t>(bytes, offset); }
inline std::uint32_t u32_at(const Bytes& bytes, std::size_t offset) { return field_at<std::uint32_t>(bytes, offset); }
inline std::int16_t i16_at(const Bytes& bytes, std::size_t offset) { return field_at<std::int16_t>(bytes, offset); }
inline double f64_at(const Bytes& bytes, std::size_t offset) { return field_at<double>(bytes, offset); }
inline float f32_at(const Bytes& bytes, std::size_t offset) { return field_at<float>(bytes, offset); }

// The text at offset up to its NUL, at most size bytes.
inline std::string text_at(const Bytes& bytes, std::size_t offset, std::size_t size) {
  std::string text;
  for (std::size_t i = offset; i < offset + size && i < bytes.size() && bytes[i] != 0; ++i)
    text.push_back(static_cast<char>(bytes[i]));
  return text;
}

}  // namespace test_support
