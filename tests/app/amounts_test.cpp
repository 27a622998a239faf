// Grouped amounts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "app/amounts.h"
#include "records/company_record.h"
#include "ui/globals.h"

namespace {

TEST(FormatAmount, GroupsUpToTheWidthOfThePlainText) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"%15.2lf", -1234567.5, "-1'234'567.50"},
      {"%15.2lf", 0.0, "0.00"},
      {"%15.2lf", -123.45, "-123.45"},
      {"%15.2lf", 999.999, "1'000.00"},
      {"%15.2lf", 123456789.25, "123'456'789.25"},  // nine digits: 14 characters
      {"%15.2lf", 1234567890.5, "  1234567890.50"},  // ten digits: the plain text
      {"%15.2lf", 1234567890123.0, "1234567890123.00"},
      {"%15.2lf", -12345678.0, "-12'345'678.00"},
      {"%11.0lf", 4200.0, "4'200"},
      {"%11.0lf", 42.0, "42"},
      {"%12.2lf", 1000000.0, "1'000'000.00"},
  };
  for (const auto& c : cases) EXPECT_STREQ(app::format_amount(c.format, c.value), c.expected) << c.value;
}

TEST(FormatAmount, RoundsExactlyAsPrintfDoes) {
  // Halves that the binary value holds exactly go to the even digit, as
  // printf rounds them; values just beside a half go to the nearer side;
  // a negative value that rounds to zero keeps its sign.
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"%16.2lf", 0.125, "0.12"},     {"%16.2lf", 0.375, "0.38"},   {"%16.2lf", -0.125, "-0.12"},
      {"%16.2lf", 2.675, "2.67"},     {"%16.2lf", 1.005, "1.00"},   {"%16.2lf", 1.015, "1.01"},
      {"%16.2lf", -0.001, "-0.00"},   {"%16.2lf", -0.0, "-0.00"},  {"%11.0lf", 2.5, "2"},
      {"%11.0lf", 3.5, "4"},          {"%11.0lf", -1234.5, "-1'234"}, {"%5.1lf", 0.25, "0.2"},
      {"%5.1lf", 0.35, "0.3"},        {"%.2lf", 1234.5, "1234.50"},
      {"%18.2lf", 999999999999999.9, "999999999999999.88"},
      {"%18.2lf", 1e15, "1000000000000000.00"},
  };
  for (const auto& c : cases) EXPECT_STREQ(app::format_amount(c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST(FormatAmount, HugeAndNonFiniteValuesNeverOverflow) {
  const std::string huge = app::format_amount("%15.2lf", 1e300);
  EXPECT_GT(huge.size(), 300u);
  EXPECT_EQ(huge.substr(huge.size() - 3), ".00");
  EXPECT_STREQ(app::format_amount("%15.2lf", std::numeric_limits<double>::infinity()), "inf");
  EXPECT_STREQ(app::format_amount("%15.2lf", -std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_NE(std::string(app::format_amount("%15.2lf", std::nan(""))).find("nan"), std::string::npos);
}

// The field is the grouped text right-aligned in the width of the plain
// text, as "%Ws" writes format_amount's result, for values of every size,
// sign and rounding, also those the exact path cannot take.
TEST(FormatAmount, TheFieldIsTheGroupedTextInItsWidth) {
  const double values[] = {0.0,          -0.0,         0.125,        -0.001,       2.675,       999.999,
                           -1234567.5,   123456789.25, 1234567890.5, -12345678.0,  1e15,        -1e15,
                           4.2e17,       1e19,         -9.99e22,     1e300,        12345.678,   -0.5,
                           std::numeric_limits<double>::infinity(),  std::nan("")};
  std::vector<double> all(std::begin(values), std::end(values));
  // And values of every magnitude from a fixed sequence.
  std::uint64_t seed = 12345;
  for (int i = 0; i < 3000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const double mantissa = static_cast<double>(seed >> 11) / 9007199254740992.0;
    all.push_back((i % 2 ? -1 : 1) * mantissa * std::pow(10.0, i % 18 - 3));
  }
  for (const int width : {5, 12, 13, 14, 15, 20})
    for (const int precision : {0, 2, 9})
      for (const double value : all) {
        char format[16];
        std::snprintf(format, sizeof format, "%%%d.%dlf", width, precision);
        char expected[1024];
        const int n = std::snprintf(expected, sizeof expected, "%*s", width, app::format_amount(format, value));
        char field[128];
        const int length = app::format_amount_field(field, sizeof field, value, width, precision);
        if (n >= static_cast<int>(sizeof field)) {
          EXPECT_EQ(length, -1) << format << " " << value;
        } else {
          EXPECT_EQ(length, n) << format << " " << value;
          EXPECT_STREQ(field, expected) << format << " " << value;
        }
      }
}

// A screen field is exactly its width: the figure whole, grouped where the
// apostrophes fit, or filled with '*' when its digits do not fit; never a
// figure with digits cut off.
TEST(ScreenAmount, FillsTheFieldRatherThanCutTheFigure) {
  struct Case {
    double value;
    int width;
    int precision;
    const char* shown;
  };
  const Case cases[] = {
      {1234.5, 12, 2, "    1'234.50"},
      {-1234567.5, 15, 2, "  -1'234'567.50"},
      {123456789012.25, 15, 2, "123456789012.25"},     // no room for apostrophes
      {12345678901334.75, 15, 2, "***************"},   // 17 characters: too wide
      {-12345678901.5, 14, 2, "**************"},       // -12345678901.50
      {100000000000.0, 14, 2, "**************"},       // 100000000000.00
      {99999999999.99, 14, 2, "99999999999.99"},
      {0.0, 6, 0, "     0"},
      {-0.004, 8, 2, "   -0.00"},
  };
  for (const Case& c : cases) {
    const app::ScreenField field = app::screen_amount(c.value, c.width, c.precision);
    EXPECT_STREQ(field.c_str(), c.shown) << c.value << " in " << c.width;
    EXPECT_EQ(std::strlen(field.c_str()), static_cast<std::size_t>(c.width));
  }
}

TEST(ScreenNumber, FillsTheFieldRatherThanCutTheNumber) {
  EXPECT_STREQ(app::screen_number(1234567, 7).c_str(), "1234567");
  EXPECT_STREQ(app::screen_number(42, 7).c_str(), "     42");
  EXPECT_STREQ(app::screen_number(12345678, 7).c_str(), "*******");
  EXPECT_STREQ(app::screen_number(-123456, 6).c_str(), "******");
}

TEST(ScreenPlainAmount, FillsTheFieldRatherThanCutTheFigure) {
  struct Case {
    double value;
    int width;
    int precision;
    const char* shown;
  };
  const Case cases[] = {
      {1234.5, 15, 2, "        1234.50"},           // no apostrophes
      {-12345678901.25, 15, 2, "-12345678901.25"},
      {-123456789012.25, 15, 2, "***************"},  // 16 characters
      {12345678901334.75, 13, 2, "*************"},
      {123.456, 7, 0, "    123"},
      {1e300, 15, 2, "***************"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(app::screen_plain_amount(c.value, c.width, c.precision).c_str(), c.shown) << c.value;
}

// A currency's code is its slot's text: a code that fills the slot without
// a NUL comes whole and no further, an index outside the table gives none.
TEST(CurrencyText, TheSlotsTextWholeAndNoMore) {
  const records::CompanyRecord saved = ui::company_record;
  ui::company_record = records::CompanyRecord{};
  std::memcpy(ui::company_record.currency_codes[0], "EUR", 4);
  std::memcpy(ui::company_record.currency_codes[1], "ABCD", 4);  // no NUL in the slot
  std::memcpy(ui::company_record.currency_codes[2], "Y\0Z", 4);
  struct Case {
    int index;
    const char* code;
  };
  for (const Case c : {Case{0, "EUR"}, Case{1, "ABCD"}, Case{2, "Y"}, Case{3, ""}, Case{-1, ""},
                       Case{records::kCurrencyCount, ""}}) {
    const app::CurrencyText text = app::currency_text(c.index);
    EXPECT_STREQ(text.c_str(), c.code) << c.index;
    EXPECT_EQ(std::string_view(text), c.code) << c.index;
    EXPECT_EQ(text.size(), std::strlen(c.code)) << c.index;
  }
  ui::company_record = saved;
}

}  // namespace
