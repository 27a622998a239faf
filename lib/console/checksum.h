// A 32-bit checksum of a run of bytes, taken in pieces: each call goes on
// from the value the last one gave. A change file checks each of its parts
// with it, so that a part whose writing was cut short is told from a whole
// one. It takes eight bytes at a step, so that keeping a large stretch of a
// file costs little beside copying it.
#pragma once
#include <cstddef>
#include <cstdint>

namespace console {

constexpr std::uint32_t kChecksumStart = 0;

[[nodiscard]] std::uint32_t checksum(const void* data, std::size_t size, std::uint32_t so_far = kChecksumStart);

}  // namespace console
