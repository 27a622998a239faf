// Grouped amounts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/amounts.h"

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

TEST(FormatAmount, HugeAndNonFiniteValuesNeverOverflow) {
  const std::string huge = app::format_amount("%15.2lf", 1e300);
  EXPECT_GT(huge.size(), 300u);
  EXPECT_EQ(huge.substr(huge.size() - 3), ".00");
  EXPECT_STREQ(app::format_amount("%15.2lf", std::numeric_limits<double>::infinity()), "inf");
  EXPECT_STREQ(app::format_amount("%15.2lf", -std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_NE(std::string(app::format_amount("%15.2lf", std::nan(""))).find("nan"), std::string::npos);
}

}  // namespace
