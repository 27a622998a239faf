#include "console/checksum.h"

#include <cstring>

namespace console {
namespace {

constexpr std::uint64_t kPrime = 0x100000001B3ULL;
constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;

std::uint64_t step(std::uint64_t h, std::uint64_t word) { return (h ^ word) * kPrime + kMix; }

}  // namespace

// The running value is carried in 32 bits between calls: each call starts
// from it, so pieces of any length give the value of the whole only when
// they are cut at the same places; the change file reads its parts back
// in the pieces it wrote them in.
std::uint32_t checksum(const void* data, std::size_t size, std::uint32_t so_far) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::uint64_t h = 0xCBF29CE484222325ULL ^ so_far ^ (static_cast<std::uint64_t>(size) << 32);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h = step(h, word);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes + i, size - i);
  h = step(h, tail ^ (size - i));
  h ^= h >> 29;
  h *= kMix;
  h ^= h >> 32;
  return static_cast<std::uint32_t>(h);
}

}  // namespace console
