// The rule of the books for amounts: what a record keeps to the cent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "records/booked_amount.h"

namespace {

using records::amount_in_cents;
using records::is_bookable_amount;
using records::is_zero_amount;
using records::kLargestBookedAmount;
using records::same_amount;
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

// The amount as the screens show it, read back: what whole_cents must give.
double shown_and_read_back(double amount) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2lf", amount);
  const double read = std::strtod(text, nullptr);
  return read == 0 ? 0.0 : read;
}

// Amounts that test the rounding hardest: every whole cent, each half cent
// (where the text rounds the double's exact value, ties to even only on
// exact binary ties such as 0.125) and the doubles next to both.
void add_with_neighbours(std::vector<double>& amounts, double amount) {
  double below = amount, above = amount;
  amounts.push_back(amount);
  for (int step = 0; step < 3; ++step) {
    below = std::nextafter(below, -INFINITY);
    above = std::nextafter(above, INFINITY);
    amounts.push_back(below);
    amounts.push_back(above);
  }
}

std::vector<double> dense_sample() {
  constexpr long long kLimitCents = 7'036'874'417'766'399;
  std::vector<double> amounts;
  auto add_cents = [&](long long cents) {
    add_with_neighbours(amounts, static_cast<double>(cents) / 100.0);
    add_with_neighbours(amounts, (static_cast<double>(cents) + 0.5) / 100.0);
  };
  for (long long cents = 0; cents < 20'000; ++cents) add_cents(cents);
  for (long long cents = kLimitCents - 2'000; cents < kLimitCents; ++cents) add_cents(cents);
  add_with_neighbours(amounts, kLargestBookedAmount);
  // Exact binary ties: eighths of a cent's multiples.
  for (long long eighths = 0; eighths < 80'000; ++eighths) amounts.push_back(static_cast<double>(eighths) / 8.0);
  for (int power = 0; power < 46; ++power) add_with_neighbours(amounts, std::ldexp(1.0, power) + 0.125);
  std::mt19937_64 random(58);
  // Whole and half cents of every size, and doubles at random by their
  // exponent, up to the limit.
  std::uniform_int_distribution<long long> any_cents(0, kLimitCents - 1);
  for (int i = 0; i < 50'000; ++i) add_cents(any_cents(random) >> (random() % 50));
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-30, 45);
  for (int i = 0; i < 200'000; ++i) amounts.push_back(std::ldexp(mantissa(random), exponent(random)));
  const std::size_t positive = amounts.size();
  for (std::size_t i = 0; i < positive; ++i) amounts.push_back(-amounts[i]);
  return amounts;
}

TEST(BookedAmount, WholeCentsGivesTheSameAsTheTextOverADenseSample) {
  int differ = 0;
  for (const double amount : dense_sample()) {
    if (!is_bookable_amount(amount)) continue;
    const double expected = shown_and_read_back(amount);
    const double got = whole_cents(amount);
    if (got == expected && std::signbit(got) == std::signbit(expected)) continue;
    if (++differ <= 10) ADD_FAILURE() << std::hexfloat << amount << " gives " << got << ", the text " << expected;
  }
  EXPECT_EQ(differ, 0);
}

TEST(BookedAmount, CentsOfAmountsBeyondTheLimitAndOfNoNumber) {
  EXPECT_EQ(amount_in_cents(1e15), 100'000'000'000'000'000LL);
  EXPECT_EQ(amount_in_cents(-1e15), -100'000'000'000'000'000LL);
  EXPECT_EQ(amount_in_cents(std::numeric_limits<double>::denorm_min()), 0);
  for (double none : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(amount_in_cents(none), 0) << none;
}

// One comparison for every amount: the same at the cent, as shown.
TEST(BookedAmount, AmountsAreComparedAtTheCent) {
  struct Case {
    double a, b;
    bool same;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : {Case{0.30000000000000004, 0.30, true}, Case{0.1 + 0.2, 0.3, true}, Case{0.30, 0.31, false},
                        Case{8.389999999999997, 8.39, true}, Case{-8.389999999999997, -8.39, true},
                        Case{-0.30, 0.30, false}, Case{0.004, 0.0, true}, Case{0.006, 0.0, false},
                        Case{kLargestBookedAmount, kLargestBookedAmount, true},
                        Case{kLargestBookedAmount, kLargestBookedAmount - 0.01, false}, Case{1e20, 1e20, true},
                        Case{1e20, 1e20 + 16384, false}, Case{nan, nan, false}, Case{nan, 0.0, false}})
    EXPECT_EQ(same_amount(c.a, c.b), c.same) << std::hexfloat << c.a << " and " << c.b;
  // A balance of float sums that should be zero.
  double balance = 0;
  for (int i = 0; i < 10; ++i) balance += 0.1;
  EXPECT_TRUE(is_zero_amount(balance - 1.0));
  EXPECT_FALSE(is_zero_amount(0.01));
}

}  // namespace
