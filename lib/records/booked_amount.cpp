#include "records/booked_amount.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace records {

bool is_bookable_amount(double amount) { return std::isfinite(amount) && std::fabs(amount) <= kLargestBookedAmount; }

double whole_cents(double amount) {
  if (!is_bookable_amount(amount)) return amount;
  // Within the limit the text has at most 14 integer digits.
  char text[32];
  std::snprintf(text, sizeof text, "%.2lf", amount);
  const double cents = std::strtod(text, nullptr);
  return cents == 0 ? 0.0 : cents;  // no "-0.00" from a small negative amount
}

}  // namespace records
