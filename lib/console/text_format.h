// printf formatting without the C library's machinery for the conversions
// that screens and printed reports use on every line: %d %i %u %ld %lu %s
// %c %% and %f with the flags '-' and '0', widths and precisions (also
// given as '*'). The result is byte for byte what vsnprintf gives; any other
// conversion or flag, and any text that does not fit, is left to vsnprintf.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace console {

// As vsnprintf: writes at most size - 1 characters and a NUL, and returns
// the length of the whole text (negative on an error).
[[nodiscard]] int format_text(char* out, std::size_t size, const char* format, std::va_list args);
[[nodiscard]] int format_text(char* out, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// |value| x 10^precision (0 to 9) rounded to a whole number as printf
// rounds it (to the nearest, an exact half to even), worked out exactly
// from the value's binary mantissa and exponent. False for a value that is
// not finite or whose result passes 64 bits.
[[nodiscard]] bool fixed_units(double value, int precision, std::uint64_t& units);

// "00" to "99": the two digits of n (below 100) written at `to`.
extern const char kDigitPairs[201];
inline void put_two_digits(char* to, unsigned n) {
  to[0] = kDigitPairs[2 * n];
  to[1] = kDigitPairs[2 * n + 1];
}

// The decimal digits of value written so that they end at end; their
// count (20 bytes always hold them).
int unsigned_digits(std::uint64_t value, char* end);

// The last `places` decimal digits of value, leading zeros included,
// written so that they end at end; their count (places).
int decimal_places(std::uint64_t value, int places, char* end);

// The digits of "%.Pf" of |value| (no sign; precision 0 to 9) written so
// that they end at end; their count, or -1 when they cannot be had exactly
// (a value that is not finite or too large). 40 bytes always hold them.
[[nodiscard]] int fixed_digits(double value, int precision, char* end);

// printf's "%W.Pf" of value, right-aligned in width (left-aligned when
// left is set), precision 0 to 9, into out (NUL-terminated). False, with
// nothing promised about out, when the text cannot be had exactly here: a
// value that is not finite or too large, or a text that does not fit size.
[[nodiscard]] bool format_fixed(char* out, std::size_t size, double value, int width, int precision, bool left = false);

}  // namespace console
