// What an amount must be before the suite books it: a whole number of
// cents, and no larger than an 8-byte float keeps to the cent. Every way
// an amount reaches a record holds to this rule: the journal entry's
// amount, its currency amounts and its VAT as typed, the VAT worked out
// from a rate, the amounts of an imported file, the running totals of the
// account records (sums) and the balances a closing carries forward
// (differences). Amounts are compared at the cent by same_amount.
//
// The routines here are arithmetic, no text: the reports and the rebuild
// call them for every entry of the journal.
#pragma once
#include <bit>
#include <cmath>
#include <cstdint>

namespace records {

// The largest amount the records keep to the cent. An amount is a double;
// below 2^46 (70,368,744,177,664) neighbouring doubles lie at most 1/128
// apart, so every amount of whole cents is held and read back as typed.
// From 2^46 on they lie 1/64 apart and some cents turn into their
// neighbours (99,999,999,999,999.99 would be booked as ...99.98).
constexpr double kLargestBookedAmount = 70'368'744'177'663.99;

// kLargestBookedAmount in cents.
constexpr std::int64_t kLargestBookedCents = 7'036'874'417'766'399;

// True when the amount can be booked: finite and at most
// kLargestBookedAmount either side of zero.
inline bool is_bookable_amount(double amount) {
  return std::fabs(amount) <= kLargestBookedAmount;  // false for no number and for infinity
}

// The amounts whose cents amount_in_cents works out: up to 2^55, so that
// the cents stay below 2^62.
constexpr double kLargestCountedAmount = 36'028'797'018'963'968.0;

namespace cents_detail {

// The exact rounding of amount_in_cents: the double's binary value taken
// apart as m x 2^e (m below 2^53, so m x 100 below 2^60) and shifted in
// whole numbers.
inline std::int64_t exact_cents(double amount) {
  const auto bits = std::bit_cast<std::uint64_t>(amount);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int e = (biased == 0 ? 1 : biased) - 1075;
  const std::uint64_t hundredfold = m * 100;
  std::uint64_t cents = 0;
  if (e >= 0) {
    cents = hundredfold << e;  // below 2^62 within the range
  } else if (e > -61) {
    // The bits shifted out decide the rounding: above one half rounds up,
    // exactly one half to the even number.
    const int shift = -e;
    const std::uint64_t rest = hundredfold & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    cents = hundredfold >> shift;
    if (rest > half || (rest == half && (cents & 1) != 0)) ++cents;
  }
  // From a shift of 61 on, hundredfold / 2^shift is below 1/2: 0 cents.
  const auto signed_cents = static_cast<std::int64_t>(cents);
  return (bits >> 63) != 0 ? -signed_cents : signed_cents;
}

// Below this, amount x 100 in doubles lies within 1/16 of its exact value.
constexpr double kQuickHundredfold = 0x1p50;
// Added to and taken from a double below 2^51, it leaves the whole number
// nearest to it (the sum has no bits below the units).
constexpr double kUnitRounding = 0x1.8p52;

// The whole number nearest to amount x 100, as a double, when the product
// in doubles lies within a quarter of it: the exact product then lies
// within 5/16 of it, so that it is the exact rounding, with no tie to
// decide. This is every amount of whole cents and every sum of a few of
// them, in a few instructions. False otherwise (near a half cent, a large
// amount, no number).
inline bool quick_cents(double amount, double& cents) {
  const double hundredfold = amount * 100.0;
  cents = (hundredfold + kUnitRounding) - kUnitRounding;
  return std::fabs(hundredfold) < kQuickHundredfold && std::fabs(hundredfold - cents) < 0.25;
}

}  // namespace cents_detail

// The amount in whole cents as "%.2lf" shows it: the exact binary value
// of the double times 100, rounded to the nearest whole number, a tie to
// the even one (the C library rounds so). For a finite amount of at most
// kLargestCountedAmount either side of zero; any other gives 0.
inline std::int64_t amount_in_cents(double amount) {
  if (double cents = 0; cents_detail::quick_cents(amount, cents)) return static_cast<std::int64_t>(cents);
  if (!(std::fabs(amount) <= kLargestCountedAmount)) return 0;
  return cents_detail::exact_cents(amount);
}

// True when a sum or a difference, rounded to whole cents, can be booked:
// its cents are at most kLargestBookedCents either side of zero.
inline bool is_bookable_total(double amount) {
  if (!(std::fabs(amount) <= kLargestCountedAmount)) return false;
  const std::int64_t cents = amount_in_cents(amount);
  return cents <= kLargestBookedCents && cents >= -kLargestBookedCents;
}

// The amount rounded to whole cents as the screens show it ("%.2lf"), so
// that what is booked is what was shown: the same double as the text read
// back. An amount whose cents are beyond what a record keeps (or that is
// not finite) is returned as it is.
inline double whole_cents(double amount) {
  // n / 100 of an exact whole n is the double nearest to the decimal text.
  // The quick way gives no -0 (a small negative amount is 0.00, not
  // "-0.00"), and neither does the exact one.
  if (double cents = 0; cents_detail::quick_cents(amount, cents)) return cents / 100.0;
  if (!(std::fabs(amount) <= kLargestCountedAmount)) return amount;
  const std::int64_t cents = cents_detail::exact_cents(amount);
  if (cents > kLargestBookedCents || cents < -kLargestBookedCents) return amount;
  return cents == 0 ? 0.0 : static_cast<double>(cents) / 100.0;
}

// True when the two amounts are the same at the cent: shown with two
// decimals they read alike. Every comparison of amounts for equality goes
// through here: the amount filters, a balance or an open imbalance that
// must be zero, the open-item match. Amounts beyond
// kLargestCountedAmount (or not finite) are the same only when equal.
inline bool same_amount(double a, double b) {
  if (a == b) return true;  // the common case, at once
  if (!(std::fabs(a) <= kLargestCountedAmount) || !(std::fabs(b) <= kLargestCountedAmount)) return false;
  return amount_in_cents(a) == amount_in_cents(b);
}

// True for an amount, a sum or a difference that shows as 0.00.
inline bool is_zero_amount(double amount) { return same_amount(amount, 0.0); }

}  // namespace records
