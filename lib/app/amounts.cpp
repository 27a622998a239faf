#include "app/amounts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "console/text_format.h"

namespace app {

namespace {

// The printed amount `plain` (length characters) grouped into `grouped`:
// its integer digits with an apostrophe before each group of three, its
// leading blanks left out, the point and decimals as printed. The length
// of the grouped text.
int group_digits(const char* plain, int length, char* grouped) {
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
  return out;
}

}  // namespace

const char* format_amount(const char* format, double value) {
  // Large enough for any double printed with a field width of two digits.
  static char plain[400];
  static char grouped[sizeof plain * 2];
  const int printed = console::format_text(plain, sizeof plain, format, value);
  const int length = printed < 0 ? 0 : std::min(printed, static_cast<int>(sizeof plain) - 1);
  plain[length] = '\0';
  return group_digits(plain, length, grouped) > length ? plain : grouped;
}

int format_amount_field(char* out, std::size_t size, double value, int width, int precision) {
  char plain[64];
  char grouped[sizeof plain * 2];
  const char* text = plain;
  int length = 0;
  if (console::format_fixed(plain, sizeof plain, value, width, precision)) {
    length = static_cast<int>(std::strlen(plain));
    const int grouped_length = group_digits(plain, length, grouped);
    if (grouped_length <= length) {
      text = grouped;
      length = grouped_length;
    }
  } else {
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%dlf", width, precision);
    text = format_amount(format, value);
    length = static_cast<int>(std::strlen(text));
  }
  const int pad = std::max(width - length, 0);
  if (static_cast<std::size_t>(pad + length) >= size) return -1;
  std::memset(out, ' ', static_cast<std::size_t>(pad));
  std::memcpy(out + pad, text, static_cast<std::size_t>(length));
  out[pad + length] = '\0';
  return pad + length;
}

}  // namespace app
