// Packed dates and their number and text forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "records/packed_date.h"

namespace {

using namespace records;

// As these values bear out, the day sits in the low 6 bits, the month in the next 4 and the year
// less 1800 above them. So 29-2-2024 packs to (224 << 10) + (2 << 6) + 29 = 229376 + 128 + 29 =
// 229533, and packed values order as dates do.
TEST(PackedDate, PacksAndUnpacksInDateOrder) {
  EXPECT_EQ(pack_date(29, 2, 2024), 229533u);
  const DateParts d = unpack_date(229533u);
  EXPECT_EQ(d.day, 29);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.year, 2024);
  EXPECT_EQ(date_month(229533u), 2);

  // Packed values compare as the dates do.
  EXPECT_LT(pack_date(31, 12, 2023), pack_date(1, 1, 2024));
  EXPECT_LT(pack_date(30, 1, 2024), pack_date(1, 2, 2024));
  EXPECT_LT(pack_date(1, 2, 2024), pack_date(2, 2, 2024));
  // Even the earliest date tried, 1-1-1900, packs above 0, the value that stands for no date.
  EXPECT_LT(0u, pack_date(1, 1, 1900));
}

// The number forms place the parts in decimal: ddmmyy is day*10000 + month*100 + year%100, and
// ddmmyyyy is day*1000000 + month*10000 + year. In the text, the day is padded with a space and
// the month with a zero.
TEST(PackedDate, NumberFormsAndTheirTexts) {
  const PackedDate march5 = pack_date(5, 3, 2022);
  EXPECT_EQ(date_to_ddmmyy(march5), 50322);
  EXPECT_EQ(date_to_ddmmyyyy(march5), 5032022);
  EXPECT_STREQ(format_date_long(date_to_ddmmyyyy(march5)), " 5-03-2022");
  EXPECT_STREQ(format_date_short(date_to_ddmmyy(march5)), " 5-03-22");

  const PackedDate dec31 = pack_date(31, 12, 1999);
  EXPECT_STREQ(format_date_long(date_to_ddmmyyyy(dec31)), "31-12-1999");
  EXPECT_STREQ(format_date_short(date_to_ddmmyy(dec31)), "31-12-99");

  // No date: day and month 0 in the year 1800.
  EXPECT_EQ(date_to_ddmmyyyy(0), 1800);
  EXPECT_EQ(date_to_ddmmyy(0), 0);
}

// Each formatter returns a pointer into its own buffer, so a text lasts only until the next call
// of the same formatter. A caller that keeps it must copy it.
TEST(PackedDate, EachFormatterKeepsItsOwnBuffer) {
  const char* long_text = format_date_long(5032022);
  const char* short_text = format_date_short(50322);
  EXPECT_STREQ(long_text, " 5-03-2022");
  EXPECT_STREQ(short_text, " 5-03-22");
  format_date_long(31121999);
  EXPECT_STREQ(long_text, "31-12-1999");  // overwritten by the next call
  EXPECT_STREQ(short_text, " 5-03-22");
}

TEST(PackedDate, DamagedDatesNeverOverflowTheTextBuffers) {
  // The largest stored value: day 63, month 15, year 1800 + 4194303.
  const PackedDate worst = 0xFFFFFFFFu;
  EXPECT_EQ(date_month(worst), 15);
  // The numbers tried are the form of the largest packed date, the ends of the 32-bit range and
  // -1. Their parts are wider than their fields, yet the text stays within 11 characters.
  for (long n : {static_cast<long>(date_to_ddmmyyyy(worst)), -2147483647L - 1, 2147483647L, -1L}) {
    SCOPED_TRACE(n);
    EXPECT_LE(std::strlen(format_date_long(n)), 11u);
    EXPECT_LE(std::strlen(format_date_short(n)), 11u);
  }
  // The display text prints the unpacked parts rather than the number form, so the full 22-bit
  // year appears.
  EXPECT_EQ(date_display_text(worst, false), "63-15-4196103");
}

// Both formatters give printf's text, cut to 11 characters, for every day
// and month of two digits and years around the fields' widths, and for
// numbers whose parts do not fit their fields.
TEST(PackedDate, DateTextsAreThoseOfPrintf) {
  // The expected text splits n by truncating division, so a negative n gives a negative day, month
  // and year alike.
  const auto printed = [](const char* format, long n, long day_unit, long month_unit) {
    const long day = n / day_unit;
    const long month = (n - day * day_unit) / month_unit;
    const long year = n - day * day_unit - month * month_unit;
    char text[80];
    std::snprintf(text, sizeof text, format, day, month, year);
    return std::string(text).substr(0, 11);
  };
  std::vector<long> longs{-1, -2147483647L - 1, 2147483647L, 100000000, 99999999, 10000, 99};
  std::vector<long> shorts{-1, -2147483647L - 1, 2147483647L, 1000000, 999999, 100, 9};
  for (long day = 0; day <= 99; day += 3)
    for (long month = 0; month <= 99; month += 7) {
      for (long year : {0L, 7L, 99L, 100L, 1800L, 2024L, 9999L}) longs.push_back(day * 1000000 + month * 10000 + year);
      for (long year : {0L, 7L, 99L}) shorts.push_back(day * 10000 + month * 100 + year);
    }
  for (const long n : longs) EXPECT_EQ(format_date_long(n), printed("%2ld-%02ld-%04ld", n, 1000000, 10000)) << n;
  for (const long n : shorts) EXPECT_EQ(format_date_short(n), printed("%2ld-%02ld-%02ld", n, 10000, 100)) << n;
}

// The display text pads every part with zeros, and its short form drops the dashes and the
// century.
TEST(PackedDate, DisplayTextOfTheDateField) {
  EXPECT_EQ(date_display_text(0, false), "00-00-1800");
  EXPECT_EQ(date_display_text(0, true), "000000");
  EXPECT_EQ(date_display_text(pack_date(5, 3, 2022), false), "05-03-2022");
  EXPECT_EQ(date_display_text(pack_date(5, 3, 2022), true), "050322");
}

TEST(PackedDate, DaysInMonth) {
  struct Case {
    int month;
    int year;
    int days;
  };
  // A year divisible by 100 is a leap year only when it is also divisible by 400: 1900 and 2100
  // give February 28 days, and 2000 gives 29.
  const Case cases[] = {
      {1, 2023, 31}, {2, 2023, 28}, {2, 2024, 29}, {2, 1900, 28}, {2, 2000, 29}, {2, 2100, 28},
      {4, 2024, 30}, {6, 2024, 30}, {7, 2024, 31}, {8, 2024, 31}, {11, 2024, 30}, {12, 2024, 31},
      // Months outside 1 to 12 have no days (and read nothing outside the table).
      {0, 2024, 0},  {13, 2024, 0}, {15, 2024, 0}, {-1, 2024, 0}, {1000, 2024, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(days_in_month(c.month, c.year), c.days) << c.month << "/" << c.year;
  }
}

TEST(PackedDate, LeapYears) {
  EXPECT_EQ(is_leap_year(2024), 1);
  EXPECT_EQ(is_leap_year(2023), 0);
  EXPECT_EQ(is_leap_year(1900), 0);
  EXPECT_EQ(is_leap_year(2000), 1);
  EXPECT_EQ(is_leap_year(2400), 1);
}

TEST(PackedDate, ParseLong) {
  struct Case {
    const char* text;
    long value;
  };
  // parse_long skips leading blanks, takes one sign and reads digits up to the first other
  // character. Text without leading digits gives 0, and a value beyond long stops at its maximum.
  const Case cases[] = {
      {"4100", 4100}, {"  42", 42},   {"-17", -17},     {"+8", 8}, {"12ab", 12}, {"ab12", 0},
      {"", 0},        {"   ", 0},     {"007", 7},       {"1 2", 1},
      {"99999999999999999999999", std::numeric_limits<long>::max()},  // beyond long: the limit
  };
  for (const Case& c : cases) EXPECT_EQ(parse_long(c.text), c.value) << '"' << c.text << '"';
  // A null pointer reads as 0, the same as empty text.
  EXPECT_EQ(parse_long(nullptr), 0);
}

}  // namespace
