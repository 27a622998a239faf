// Eight bytes of a line at a time: the exchange file's lines are looked
// at a word at a time where a byte at a time would cost eight times the
// steps. A word holds bytes i to i + 7 of a text, byte i lowest. Each mask
// below has bit 7 of a byte set where the byte is what the mask is named
// after, and no other bit.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace convert::byte_words {

constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Bytes bytes[0] to bytes[7], all of them readable.
[[gnu::always_inline]] inline std::uint64_t word_at(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

[[gnu::always_inline]] inline std::uint64_t zero_bytes(std::uint64_t word) {
  const std::uint64_t low7 = ~kHighBits;
  return ~(((word & low7) + low7) | word | low7);
}

[[gnu::always_inline]] inline std::uint64_t semicolons(std::uint64_t word) { return zero_bytes(word ^ (kLowBits * ';')); }

// Bytes below 0x20 or from 0x80 on.
[[gnu::always_inline]] inline std::uint64_t unprintable(std::uint64_t word) {
  const std::uint64_t below_blank = ~((word & ~kHighBits) + kLowBits * (0x80 - 0x20)) & kHighBits;
  return (word & kHighBits) | below_blank;
}

// Bytes other than '0' to '9'. A byte's low seven bits plus 0x46 reach
// 0x80 from '9' + 1 on, plus 0x50 from '0' on; neither sum leaves its byte.
[[gnu::always_inline]] inline std::uint64_t non_digits(std::uint64_t word) {
  const std::uint64_t low7 = word & ~kHighBits;
  const std::uint64_t above_nine = low7 + kLowBits * (0x80 - ('9' + 1));
  const std::uint64_t from_zero = low7 + kLowBits * (0x80 - '0');
  return (word | above_nine | ~from_zero) & kHighBits;
}

// The number of bytes before the first byte of a mask; 8 for none (a
// word of no set bit has 64 zero bits below its first).
[[gnu::always_inline]] inline int bytes_before(std::uint64_t mask) { return std::countr_zero(mask) / 8; }

// The value of the n digits (0 to 8) in the low bytes of a word, the first
// the most significant: the digits are moved to the top of the word, with
// zeros before them, and the neighbours are then added up in pairs, fours
// and eights.
[[gnu::always_inline]] inline std::uint64_t digits_value(std::uint64_t word, int n) {
  // Digits are at least '0': taking '0' from each borrows from none below
  // the n-th byte, and what lies above it is shifted out (in two steps, so
  // that no digits shift the whole word out).
  const int shift = 4 * (8 - n);
  std::uint64_t v = (word - kLowBits * '0') << shift << shift;
  v = (v * (1 + (10 << 8))) >> 8 & 0x00FF00FF00FF00FFULL;
  v = (v * (1 + (100 << 16))) >> 16 & 0x0000FFFF0000FFFFULL;
  return (v * (1 + (10000ULL << 32))) >> 32;
}

// A copy of a text followed by a ';' and eight zero bytes, so that a word
// can be read at any place of it up to the end, and so that the text's
// last piece ends at a ';' as every other piece does. A zero byte stops
// every run of digits and every plain piece: no reading runs past them.
class PaddedText {
 public:
  explicit PaddedText(std::string_view text) : size_(text.size()) {
    char* bytes = held_;
    if (text.size() > kHeld) {
      long_ = std::make_unique_for_overwrite<char[]>(text.size() + kPadding);
      bytes = long_.get();
    }
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = ';';
    std::memset(bytes + text.size() + 1, 0, kPadding - 1);
    begin_ = bytes;
  }
  PaddedText(const PaddedText&) = delete;
  PaddedText& operator=(const PaddedText&) = delete;

  const char* begin() const { return begin_; }
  // The ';' after the text.
  const char* end() const { return begin_ + size_; }

 private:
  static constexpr std::size_t kPadding = 9;
  // Held in place up to the length of a journal line as the export writes
  // it of everyday figures; a longer text takes memory of its own.
  static constexpr std::size_t kHeld = 247;
  char held_[kHeld + kPadding];
  std::unique_ptr<char[]> long_;
  const char* begin_ = nullptr;
  std::size_t size_;
};

}  // namespace convert::byte_words
