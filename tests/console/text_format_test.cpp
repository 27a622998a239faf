/*
 * Checks console::format_text against the C library's snprintf on the same format and arguments,
 * covering integers, widths and precisions taken from arguments, texts, characters, fixed-point
 * doubles and other conversions and flags. expect_as_snprintf is the shared check: it compares the
 * returned length and the stored bytes, first into a large buffer and then into every buffer size
 * from zero to one past the text. A randomized test compares fixed-point output over many values
 * at precisions 0 to 9. format_fixed is tested separately, including the cases where it must
 * return false.
 */
#include "console/text_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// format_text and snprintf on the same arguments, into buffers of every
// size from 0 to past the text: same length returned, same bytes stored.
template <typename... Args>
void expect_as_snprintf(const char* format, Args... args) {
  // 512 bytes leaves room for the longest text here, DBL_MAX in %.9f with its 309 integer digits.
  char expected[512];
  const int expected_length = std::snprintf(expected, sizeof expected, format, args...);
  char got[512];
  const int got_length = console::format_text(got, sizeof got, format, args...);
  ASSERT_EQ(got_length, expected_length) << format;
  EXPECT_EQ(std::string(got), std::string(expected)) << format;
  // Size 0 checks the length-only call with a null buffer. Sizes up to the length check
  // truncation, where the text is cut at size-1 and terminated. Length+1 is the exact fit.
  for (std::size_t size = 0; size <= static_cast<std::size_t>(expected_length) + 1; ++size) {
    char small_expected[512];
    char small_got[512];
    // Both buffers are prefilled with '#', so comparing size+1 bytes also shows that neither call
    // wrote past its size.
    std::memset(small_expected, '#', sizeof small_expected);
    std::memset(small_got, '#', sizeof small_got);
    std::snprintf(size == 0 ? nullptr : small_expected, size, format, args...);
    EXPECT_EQ(console::format_text(size == 0 ? nullptr : small_got, size, format, args...), expected_length);
    EXPECT_EQ(std::string(small_got, size + 1), std::string(small_expected, size + 1)) << format << " size " << size;
  }
}

TEST(TextFormat, IntegersAsPrintf) {
  const char* formats[] = {"%d",   "%5d",  "%-5d|", "%05d",  "%-05d|", "%.3d", "%8.3d", "%-8.3d|",
                           "%08.3d", "%.0d|", "%1d",  "%2d",   "<%i>",   "%hd",  "%hhd",  "%3u"};
  // INT_MIN and INT_MAX under narrow widths check that a width never cuts digits. 70000 and 300
  // through %hd and %hhd check narrowing to short and signed char, as printf does.
  const int values[] = {0, 1, -1, 7, 42, -42, 99999, 100000, -100000, 70000, 300, INT_MAX, INT_MIN};
  for (const char* format : formats)
    for (int value : values) expect_as_snprintf(format, value);

  const char* long_formats[] = {"%ld", "%-7ld ", "%06ld ", "%7ld", "%5ld", "%-2ld|", "%lld", "%lu", "%-6lu "};
  const long long_values[] = {0, 31122023, -5, 1234567, 12345678901L, LONG_MAX, LONG_MIN};
  for (const char* format : long_formats)
    for (long value : long_values) expect_as_snprintf(format, value);

  expect_as_snprintf("%zu %zd", std::size_t{123}, std::size_t{456});
  expect_as_snprintf("%llu", ULLONG_MAX);
  expect_as_snprintf("%hu %hhu", 70000, 300);
}

TEST(TextFormat, WidthsAndPrecisionsFromArguments) {
  expect_as_snprintf("%*d|", 6, 42);
  // A negative width argument means left-justify at the absolute width, and a negative precision
  // means no precision at all, as in C.
  expect_as_snprintf("%*d|", -6, 42);
  expect_as_snprintf("%.*d|", 4, 42);
  expect_as_snprintf("%.*d|", -4, 42);
  expect_as_snprintf("%-*.*s|", 10, 3, "abcdef");
  expect_as_snprintf("%*.*s|", -10, 3, "abcdef");
  // Zero width with an empty text prints only the bar.
  expect_as_snprintf("%*s|", 0, "");
}

TEST(TextFormat, TextsCharactersAndPercent) {
  const char* formats[] = {"%s",     "%10s",  "%-10s|", "%.3s",     "%-32.32s ",
                           "%10.2s", "%.0s|", "%1.1s",  "%15.15s ", "%-3s "};
  // The last text holds bytes above 0x7F, so precision has to count bytes, not characters.
  const char* texts[] = {"", "a", "abc", "Entry 1", "a text of forty characters, no fewer..!",
                         "\xe9\xe8 high bytes \x80\xff"};
  for (const char* format : formats)
    for (const char* text : texts) expect_as_snprintf(format, text);

  expect_as_snprintf("%c", 'x');
  expect_as_snprintf("%3c|%-3c|", 'x', 'y');
  expect_as_snprintf("100%% %d%%", 5);
  expect_as_snprintf("no conversion at all");
  expect_as_snprintf("");
}

TEST(TextFormat, FixedPointAsPrintf) {
  const char* formats[] = {"%f",    "%.0f",   "%.1f",   "%.2f",     "%15.2lf", "%-15.2f|", "%015.2f",
                           "%9.6lf", "%11.2lf", "%18.2lf", "%16.2lf", "%.9f",   "%3.2f",    "%-1.0f|"};
  // These include exact ties such as 0.125 at two places and 2.5 at none, where rounding must
  // match the library. 0.005 and 9.995 are near ties that are not exact in binary. Extremes run
  // from DBL_MAX down to the smallest subnormal, with the infinities and NaN.
  const double values[] = {0.0,       -0.0,        0.125,      0.375,     2.5,       -2.5,         0.5,
                           1.5,       -0.004,      -0.005,     0.005,     123456.785, 1e15,        -1e15,
                           1e17,      1e20,        1e300,      -1e300,    DBL_MAX,   DBL_MIN,      5e-324,
                           22.0,      4.0,         1240349801.27, 0.1,   0.7,       9.995,        -9.995,
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::nan("")};
  for (const char* format : formats)
    for (double value : values) expect_as_snprintf(format, value);
}

TEST(TextFormat, FixedPointOfManyValuesAsPrintf) {
  // Values of every size; exact halves (eighths) and near-halves among them.
  std::mt19937_64 random(20240201);
  // Exponents from -12 to 20 spread values from tiny fractions to numbers of twenty digits.
  // cents/100 gives amounts, the +0.5 variant gives near half-cents, and /8 gives exact eighths
  // that are ties at low precision.
  std::uniform_int_distribution<int> exponent(-12, 20);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<long long> cents(-100000000000LL, 100000000000LL);
  char expected[512];
  char got[512];
  for (int i = 0; i < 20000; ++i) {
    const double values[] = {mantissa(random) * std::pow(10.0, exponent(random)),
                             static_cast<double>(cents(random)) / 100.0,
                             (static_cast<double>(cents(random)) + 0.5) / 100.0,
                             static_cast<double>(cents(random)) / 8.0};
    for (double value : values) {
      for (int precision = 0; precision <= 9; ++precision) {
        const int expected_length = std::snprintf(expected, sizeof expected, "%.*f", precision, value);
        ASSERT_EQ(console::format_text(got, sizeof got, "%.*f", precision, value), expected_length);
        // ASSERT makes the first mismatch stop all 20000 iterations instead of reporting thousands
        // of failures.
        ASSERT_STREQ(got, expected) << precision << " " << value;
      }
    }
  }
}

// Hex, octal, sign and space flags, exponent forms, alternate form, long double, the grouping flag
// and a precision beyond 9. Whatever path these take, the output must match snprintf.
TEST(TextFormat, OtherConversionsAndFlagsGoToTheLibrary) {
  expect_as_snprintf("%x %X %o", 255u, 255u, 8u);
  expect_as_snprintf("%+d % d %+.2f", 5, 5, 1.5);
  expect_as_snprintf("%e %g %G", 1.5, 0.0001, 1e20);
  expect_as_snprintf("%#.0f %Lf", 2.0, 1.25L);
  expect_as_snprintf("%'d", 1234567);
  expect_as_snprintf("%.12f", 0.1);
  expect_as_snprintf("%-d then %05s", 3, "ab");
}

TEST(TextFormat, FixedFieldsOfAmounts) {
  struct Case {
    double value;
    int width, precision;
    bool left;
    const char* expected;
  };
  // A null expected text means the call must return false: 1e18 at two places, 1e12 at nine, and
  // NaN. 0.125 at two places gives "0.12", and -0.0 keeps its sign, as printf does.
  const Case cases[] = {
      {1234.5, 10, 2, false, "   1234.50"}, {-1234.5, 10, 2, true, "-1234.50  "}, {0.125, 0, 2, false, "0.12"},
      {-0.0, 5, 0, false, "   -0"},         {1e18, 0, 2, false, nullptr},         {1e12, 0, 9, false, nullptr},
      {std::nan(""), 5, 2, false, nullptr},
  };
  for (const Case& c : cases) {
    char out[64];
    const bool done = console::format_fixed(out, sizeof out, c.value, c.width, c.precision, c.left);
    if (c.expected) {
      ASSERT_TRUE(done) << c.value;
      EXPECT_STREQ(out, c.expected);
    } else {
      EXPECT_FALSE(done) << c.value;
    }
  }
  char small[5];
  // "1234.50" and its terminator need 8 bytes, more than the five-byte buffer, so the call fails
  // even with no width.
  EXPECT_FALSE(console::format_fixed(small, sizeof small, 1234.5, 0, 2));
}

}  // namespace
