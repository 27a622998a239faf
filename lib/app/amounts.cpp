#include "app/amounts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>

#include "console/text_format.h"
#include "records/company_record.h"
#include "ui/globals.h"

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

namespace {

// format_amount_field of a value that printf's way alone can print (not
// finite, or too large for the exact digits).
int printed_amount_field(char* out, std::size_t size, double value, int width, int precision) {
  char format[32];
  std::snprintf(format, sizeof format, "%%%d.%dlf", width, precision);
  const char* text = format_amount(format, value);
  const int length = static_cast<int>(std::strlen(text));
  const int pad = std::max(width - length, 0);
  if (static_cast<std::size_t>(pad + length) >= size) return -1;
  std::memset(out, ' ', static_cast<std::size_t>(pad));
  std::memcpy(out + pad, text, static_cast<std::size_t>(length) + 1);
  return pad + length;
}

}  // namespace

int format_amount_field(char* out, std::size_t size, double value, int width, int precision) {
  std::uint64_t units = 0;
  if (!console::fixed_units(value, precision, units)) return printed_amount_field(out, size, value, width, precision);
  // The whole units and the decimals; two places, the common case, with a
  // constant divisor.
  std::uint64_t whole = 0;
  std::uint64_t fraction = 0;
  if (precision == 2) {
    whole = units / 100;
    fraction = units % 100;
  } else {
    std::uint64_t scale = 1;
    for (int i = 0; i < precision; ++i) scale *= 10;
    whole = units / scale;
    fraction = units % scale;
  }
  int integer_digits = 1;
  std::uint64_t rest = whole;
  for (; rest >= 1000; rest /= 1000) integer_digits += 3;
  integer_digits += rest >= 100 ? 2 : rest >= 10 ? 1 : 0;

  // As format_amount groups the printed text: an apostrophe before each
  // group of three integer digits but the first, unless the grouped text
  // would be longer than the printed one (blanks included).
  const int n = integer_digits + (precision > 0 ? precision + 1 : 0);
  const int sign = std::signbit(value) ? 1 : 0;
  const int printed_length = std::max(width, sign + n);
  const bool grouped = sign + n + (integer_digits - 1) / 3 <= printed_length;
  const int length = sign + n + (grouped ? (integer_digits - 1) / 3 : 0);
  const int pad = std::max(width - length, 0);
  if (static_cast<std::size_t>(pad + length) >= size) return -1;

  // Written from the end: the decimals, the groups of three, the first
  // group, the sign, the blanks.
  char* p = out + pad + length;
  *p = '\0';
  if (precision == 2) {
    p -= 2;
    console::put_two_digits(p, static_cast<unsigned>(fraction));
    *--p = '.';
  } else if (precision > 0) {
    p -= console::decimal_places(fraction, precision, p);
    *--p = '.';
  }
  for (; whole >= 1000; whole /= 1000) {
    const auto group = static_cast<unsigned>(whole % 1000);
    p -= 2;
    console::put_two_digits(p, group % 100);
    *--p = static_cast<char>('0' + group / 100);
    if (grouped) *--p = '\'';
  }
  const auto first = static_cast<unsigned>(whole);
  if (first >= 100) {
    p -= 2;
    console::put_two_digits(p, first % 100);
    *--p = static_cast<char>('0' + first / 100);
  } else if (first >= 10) {
    p -= 2;
    console::put_two_digits(p, first);
  } else {
    *--p = static_cast<char>('0' + first);
  }
  if (sign) *--p = '-';
  while (p > out) *--p = ' ';
  return pad + length;
}

namespace {

// text (length characters) right-aligned in a field of width columns, or
// the field filled with '*' when it is longer.
ScreenField in_field(const char* text, int length, int width) {
  ScreenField field;
  width = std::clamp(width, 0, kScreenFieldMax);
  if (length > width) {
    std::memset(field.text, '*', static_cast<std::size_t>(width));
  } else {
    const int pad = width - length;
    std::memset(field.text, ' ', static_cast<std::size_t>(pad));
    std::memcpy(field.text + pad, text, static_cast<std::size_t>(length));
  }
  field.text[width] = '\0';
  return field;
}

}  // namespace

ScreenField screen_amount(double value, int width, int precision) {
  // The grouped text as format_amount_field has it in the field's width,
  // without its blanks; a text longer than the largest field fills it.
  char grouped[kScreenFieldMax * 2 + 8];
  const int clamped = std::clamp(width, 0, kScreenFieldMax);
  const int n = format_amount_field(grouped, sizeof grouped, value, clamped, std::clamp(precision, 0, 9));
  // A figure longer than the buffer (1e300, say) is wider than any field:
  // the field is filled.
  if (n < 0) return in_field("", kScreenFieldMax + 1, width);
  const char* text = grouped;
  while (*text == ' ') ++text;
  return in_field(text, n - static_cast<int>(text - grouped), width);
}

ScreenField screen_number(long value, int width) {
  char text[24];
  char* const end = text + sizeof text;
  const unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  int length = console::unsigned_digits(magnitude, end);
  if (value < 0) end[-++length] = '-';
  return in_field(end - length, length, width);
}

ScreenField screen_plain_amount(double value, int width, int precision) {
  // Any double fits (1e308 with nine decimals is 318 characters); a text
  // longer than the field is never written out anyway.
  char text[400];
  const int length = std::snprintf(text, sizeof text, "%.*f", std::clamp(precision, 0, 9), value);
  return in_field(text, std::clamp(length, 0, static_cast<int>(sizeof text) - 1), width);
}

CurrencyText::CurrencyText(std::string_view code) : size_(std::min<std::size_t>(code.size(), 4)) {
  // The bytes gathered in a register, in the order the platform keeps them
  // in memory, and stored in one piece.
  static_assert(std::endian::native == std::endian::little);
  std::uint64_t bytes = 0;
  for (std::size_t i = 0; i < size_; ++i) bytes |= std::uint64_t{static_cast<unsigned char>(code[i])} << (8 * i);
  std::memcpy(text_, &bytes, sizeof bytes);
}

CurrencyText currency_text(int index) { return CurrencyText(records::currency_code(ui::company_record, index)); }

}  // namespace app
