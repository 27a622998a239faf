#include "app/amounts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace app {

namespace {

// The width and decimals of a format "%W.Dlf" (W optional, D 0 to 2);
// false for any other format.
bool simple_fixed_format(const char* format, int& width, int& decimals) {
  if (*format++ != '%') return false;
  width = 0;
  while (*format >= '0' && *format <= '9' && width < 100) width = width * 10 + (*format++ - '0');
  if (*format++ != '.' || *format < '0' || *format > '2') return false;
  decimals = *format++ - '0';
  return std::strcmp(format, "lf") == 0;
}

// printf's "%W.Dlf" of value, when it can be had exactly without printf:
// value x 10^D is exact in the extended type (53 + 7 bits of mantissa),
// and rounding it to an integer the way printf rounds (to nearest, a tie
// to even) gives the digits printf prints. False for values too large for
// a 64-bit integer, non-finite values and platforms without the type.
bool print_fixed(char* out, std::size_t size, int width, int decimals, double value) {
  if constexpr (std::numeric_limits<long double>::digits < 64) return false;
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) return false;
  static constexpr long double kScale[] = {1.0L, 10.0L, 100.0L};
  const long double scaled = std::fabs(static_cast<long double>(value)) * kScale[decimals];
  auto units = static_cast<unsigned long long>(scaled);  // the integer part, exactly
  const long double fraction = scaled - static_cast<long double>(units);
  if (fraction > 0.5L || (fraction == 0.5L && (units & 1) != 0)) ++units;
  char digits[32];
  int n = 0;
  for (int d = 0; d < decimals; ++d, units /= 10) digits[n++] = static_cast<char>('0' + units % 10);
  if (decimals > 0) digits[n++] = '.';
  do {
    digits[n++] = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (std::signbit(value)) digits[n++] = '-';
  const int length = std::max(n, width);
  if (static_cast<std::size_t>(length) >= size) return false;
  int k = 0;
  for (; k < length - n; ++k) out[k] = ' ';
  while (n > 0) out[k++] = digits[--n];
  out[k] = '\0';
  return true;
}

}  // namespace

const char* format_amount(const char* format, double value) {
  // Large enough for any double printed with a field width of two digits.
  static char plain[400];
  static char grouped[sizeof plain * 2];
  int width = 0, decimals = 0;
  if (!simple_fixed_format(format, width, decimals) || !print_fixed(plain, sizeof plain, width, decimals, value))
    std::snprintf(plain, sizeof plain, format, value);

  const char* point = std::strchr(plain, '.');
  int before = point ? static_cast<int>(point - plain) : static_cast<int>(std::strlen(plain));
  const int integer_length = before;
  std::size_t out = 0;
  for (int i = 0; i < integer_length; ++i) {
    const char ch = plain[i];
    --before;
    if (ch == ' ') continue;
    grouped[out++] = ch;
    if (before != 0 && before % 3 == 0 && ch != '-') grouped[out++] = '\'';
  }
  if (point) {
    // The point and the decimals as printed.
    const std::size_t rest = std::strlen(point);
    std::memcpy(grouped + out, point, rest);
    out += rest;
  }
  grouped[out] = '\0';
  return out > std::strlen(plain) ? plain : grouped;
}

}  // namespace app
