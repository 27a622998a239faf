// Packed dates: a 32-bit unsigned value with the day in bits 0-5, the month
// in bits 6-9 and the year minus 1800 from bit 10, so packed values compare
// in date order; 0 means no date. The number forms DDMMYY and DDMMYYYY are
// for display and exchange only (they do not sort in date order).
#pragma once
#include <cstdint>
#include <string>

namespace records {

using PackedDate = std::uint32_t;

constexpr int kDateBaseYear = 1800;
// The years the date field admits.
constexpr int kFirstEnteredYear = 1900;
constexpr int kLastEnteredYear = 2775;

struct DateParts {
  long day;
  long month;
  long year;
};

// (year - 1800) x 1024 + month x 64 + day.
PackedDate pack_date(int day, int month, int year);
DateParts unpack_date(PackedDate value);

// day x 10000 + month x 100 + year mod 100.
int date_to_ddmmyy(PackedDate value);
// day x 1000000 + month x 10000 + year.
int date_to_ddmmyyyy(PackedDate value);

// "%2ld-%02ld-%04ld" of a DDMMYYYY number (" 5-03-2022"), in a static
// 12-byte buffer that the next call overwrites; an out-of-range number is
// cut to the buffer.
const char* format_date_long(long ddmmyyyy);
// "%2ld-%02ld-%02ld" of a DDMMYY number (" 5-03-22"), in a static buffer of
// its own that the next call overwrites.
const char* format_date_short(long ddmmyy);

// How the date field shows a stored date: "%02lu-%02lu-%4lu" (day, month,
// year; 0 shows as 00-00-1800) or, with a two-digit year, "%02lu%02lu%02lu".
std::string date_display_text(PackedDate value, bool two_digit_year);

// Bits 6-9: the month (1 to 12 in a sound date). Inline: posting takes
// the month of every entry it books.
inline int date_month(PackedDate value) { return static_cast<int>((value & 0x3FFu) / 64); }

// 1 for a leap year of the Gregorian calendar, else 0.
int is_leap_year(int year);
// Days of month 1 to 12 in year; 0 for any other month.
int days_in_month(int month, int year);

// The decimal value of a text: leading white space skipped, an optional
// sign, digits up to the first non-digit; 0 for a text without digits (or
// no text). A value beyond the range of long gives the nearest limit.
long parse_long(const char* text);

}  // namespace records
