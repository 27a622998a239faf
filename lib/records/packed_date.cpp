#include "records/packed_date.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "console/text_format.h"

namespace records {

namespace {

// Days before each month, indexed by month (the first two entries are 0).
constexpr std::array<short, 14> kDaysBeforeMonth = {0,   0,   31,  59,  90,  120, 151,
                                                    181, 212, 243, 273, 304, 334, 365};

// The text of a date whose day and month have at most two digits and whose
// year at most year_digits: "%2ld-%02ld-%0Nld" written digit by digit,
// since reports write a date on every line. False for any other.
bool put_date_fields(char (&result)[12], long day, long month, long year, int year_digits) {
  const long year_limit = year_digits == 4 ? 10000 : 100;
  if (day < 0 || day > 99 || month < 0 || month > 99 || year < 0 || year >= year_limit) return false;
  char* p = result;
  *p++ = day >= 10 ? static_cast<char>('0' + day / 10) : ' ';
  *p++ = static_cast<char>('0' + day % 10);
  *p++ = '-';
  *p++ = static_cast<char>('0' + month / 10);
  *p++ = static_cast<char>('0' + month % 10);
  *p++ = '-';
  for (int d = year_digits - 1; d >= 0; --d, year /= 10) p[d] = static_cast<char>('0' + year % 10);
  p[year_digits] = '\0';
  return true;
}

// Splits a date number into day (n / day_unit), month (the rest / month_unit)
// and year (what remains), prints them with format and keeps what fits in
// the 12-byte result buffer: a sound date always fits, a damaged one is cut.
const char* format_date_number(char (&result)[12], const char* format, long n, long day_unit,
                               long month_unit) {
  const long day = n / day_unit;
  const long month = (n - day * day_unit) / month_unit;
  const long year = n - day * day_unit - month * month_unit;
  // The year field's width: 4 digits per 10000 of the month's unit, else 2.
  const int year_digits = month_unit == 10000 ? 4 : 2;
  if (put_date_fields(result, day, month, year, year_digits)) return result;
  char text[80];
  // Both texts are cut to their buffers on purpose: three longs fit the
  // first, and a damaged date is cut to the result.
  static_cast<void>(console::format_text(text, sizeof text, format, day, month, year));
  static_cast<void>(console::format_text(result, sizeof result, "%.11s", text));
  return result;
}

}  // namespace

PackedDate pack_date(int day, int month, int year) {
  return static_cast<PackedDate>(year - kDateBaseYear) * 1024u + static_cast<PackedDate>(month) * 64u +
         static_cast<PackedDate>(day);
}

DateParts unpack_date(PackedDate value) {
  const long low = static_cast<long>(value & 0x3FFu);
  return DateParts{low % 64, low / 64, static_cast<long>(value >> 10) + kDateBaseYear};
}

int date_to_ddmmyy(PackedDate value) {
  const DateParts d = unpack_date(value);
  return static_cast<int>(d.day * 10000 + d.month * 100 + d.year % 100);
}

int date_to_ddmmyyyy(PackedDate value) {
  // The largest stored value gives 63 x 1000000 + 15 x 10000 + 4196103,
  // well within int.
  const DateParts d = unpack_date(value);
  return static_cast<int>(d.day * 1000000 + d.month * 10000 + d.year);
}

const char* format_date_long(long n) {
  static char buffer[12];
  return format_date_number(buffer, "%2ld-%02ld-%04ld", n, 1000000, 10000);
}

const char* format_date_short(long n) {
  static char buffer[12];
  return format_date_number(buffer, "%2ld-%02ld-%02ld", n, 10000, 100);
}

std::string date_display_text(PackedDate value, bool two_digit_year) {
  const DateParts d = unpack_date(value);
  char buffer[32];
  if (two_digit_year) {
    std::snprintf(buffer, sizeof buffer, "%02lu%02lu%02lu", static_cast<unsigned long>(d.day),
                  static_cast<unsigned long>(d.month), static_cast<unsigned long>(d.year % 100));
  } else {
    std::snprintf(buffer, sizeof buffer, "%02lu-%02lu-%4lu", static_cast<unsigned long>(d.day),
                  static_cast<unsigned long>(d.month), static_cast<unsigned long>(d.year));
  }
  return buffer;
}

int is_leap_year(int year) {
  if (year % 4 != 0) return 0;
  if (year % 100 != 0) return 1;
  return year % 400 == 0 ? 1 : 0;
}

int days_in_month(int month, int year) {
  if (month < 1 || month > 12) return 0;
  int days = kDaysBeforeMonth[static_cast<std::size_t>(month) + 1] - kDaysBeforeMonth[static_cast<std::size_t>(month)];
  if (month == 2 && is_leap_year(year) == 1) ++days;
  return days;
}

long parse_long(const char* text) {
  if (!text) return 0;
  return std::strtol(text, nullptr, 10);
}

}  // namespace records
