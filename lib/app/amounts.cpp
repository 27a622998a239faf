#include "app/amounts.h"

#include <cstring>

#include "console/text_format.h"

namespace app {

const char* format_amount(const char* format, double value) {
  // Large enough for any double printed with a field width of two digits.
  static char plain[400];
  static char grouped[sizeof plain * 2];
  console::format_text(plain, sizeof plain, format, value);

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
