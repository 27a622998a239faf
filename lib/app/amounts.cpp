#include "app/amounts.h"

#include <algorithm>
#include <cstring>

#include "console/text_format.h"

namespace app {

const char* format_amount(const char* format, double value) {
  // Large enough for any double printed with a field width of two digits.
  static char plain[400];
  static char grouped[sizeof plain * 2];
  const int printed = console::format_text(plain, sizeof plain, format, value);
  const int length = printed < 0 ? 0 : std::min(printed, static_cast<int>(sizeof plain) - 1);
  plain[length] = '\0';

  int integer_length = 0;
  while (integer_length < length && plain[integer_length] != '.') ++integer_length;
  int before = integer_length;
  int out = 0;
  for (int i = 0; i < integer_length; ++i) {
    const char ch = plain[i];
    --before;
    if (ch == ' ') continue;
    grouped[out++] = ch;
    if (before != 0 && before % 3 == 0 && ch != '-') grouped[out++] = '\'';
  }
  // The point and the decimals as printed.
  const int rest = length - integer_length;
  std::memcpy(grouped + out, plain + integer_length, static_cast<std::size_t>(rest));
  out += rest;
  grouped[out] = '\0';
  return out > length ? plain : grouped;
}

}  // namespace app
