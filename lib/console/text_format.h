// printf formatting without the C library's machinery for the conversions
// that screens and printed reports use on every line: %d %i %u %ld %lu %s
// %c %% and %f with the flags '-' and '0', widths and precisions (also
// given as '*'). The result is byte for byte what vsnprintf gives; any other
// conversion or flag, and any text that does not fit, is left to vsnprintf.
#pragma once
#include <cstdarg>
#include <cstddef>

namespace console {

// As vsnprintf: writes at most size - 1 characters and a NUL, and returns
// the length of the whole text (negative on an error).
[[nodiscard]] int format_text(char* out, std::size_t size, const char* format, std::va_list args);
[[nodiscard]] int format_text(char* out, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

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
