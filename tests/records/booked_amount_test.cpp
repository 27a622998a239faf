// The rule of the books for amounts: what a record keeps to the cent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "records/booked_amount.h"

namespace {

using records::is_bookable_amount;
using records::kLargestBookedAmount;
using records::whole_cents;

// The amount of n cents as typed, read back as a double and shown again.
std::string round_trip(long long cents) {
  char typed[32];
  std::snprintf(typed, sizeof typed, "%lld.%02lld", cents / 100, cents % 100);
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.2lf", std::strtod(typed, nullptr));
  return std::string(typed) == shown ? "" : std::string(typed) + " became " + shown;
}

// Every amount of whole cents up to the limit comes back as typed; just
// above it some do not, which is why the limit stands there.
TEST(BookedAmount, EveryCentUpToTheLimitIsKept) {
  const long long limit = 7'036'874'417'766'399;  // kLargestBookedAmount in cents
  for (long long cents = limit - 200'000; cents <= limit; ++cents) ASSERT_EQ(round_trip(cents), "");
  for (long long cents = 0; cents <= 200'000; ++cents) ASSERT_EQ(round_trip(cents), "");
  int changed = 0;
  for (long long cents = limit + 1; cents <= limit + 100; ++cents) changed += round_trip(cents).empty() ? 0 : 1;
  EXPECT_GT(changed, 0);
  EXPECT_EQ(round_trip(9'999'999'999'999'999), "99999999999999.99 became 99999999999999.98");
}

TEST(BookedAmount, TheLimitHoldsOnBothSides) {
  struct Case {
    double amount;
    bool bookable;
  };
  for (const Case& c : {Case{0, true}, Case{kLargestBookedAmount, true}, Case{-kLargestBookedAmount, true},
                        Case{70'368'744'177'664.0, false}, Case{-70'368'744'177'664.0, false},
                        Case{99'999'999'999'999.99, false}, Case{1e17, false},
                        Case{std::numeric_limits<double>::infinity(), false},
                        Case{std::numeric_limits<double>::quiet_NaN(), false}})
    EXPECT_EQ(is_bookable_amount(c.amount), c.bookable) << c.amount;
}

TEST(BookedAmount, WholeCentsAreTheAmountAsShown) {
  struct Case {
    double amount, cents;
  };
  for (const Case& c : {Case{12.507, 12.51}, Case{0.004, 0}, Case{22.005, 22.0}, Case{8.7561, 8.76},
                        Case{-8.7561, -8.76}, Case{kLargestBookedAmount, kLargestBookedAmount}, Case{1e17, 1e17}})
    EXPECT_EQ(whole_cents(c.amount), c.cents) << c.amount;
  EXPECT_FALSE(std::signbit(whole_cents(-0.004))) << "no -0.00";
}

}  // namespace
