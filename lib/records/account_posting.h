// Two rules that every program posting to an account record follows: the
// month figure of an entry's date and the movement count.
#pragma once
#include <cstdint>

#include "records/packed_date.h"

namespace records {

// The largest movement_count: the 16-bit count stops here instead of
// wrapping to a negative number.
constexpr std::int16_t kMaxMovementCount = 32767;

// movement_count + 1, held at kMaxMovementCount.
inline void count_movement(std::int16_t& movement_count) {
  if (movement_count < kMaxMovementCount) ++movement_count;
}

// Adds amount (single precision, as the figures are stored) to the month
// figure of date, month 1 being figure 0. A date whose month is not 1 to 12
// (no date, or a damaged one) has no month figure and changes nothing.
inline void add_month_movement(float (&monthly_movement)[12], PackedDate date, double amount) {
  const int month = date_month(date);
  if (month < 1 || month > 12) return;
  float& figure = monthly_movement[month - 1];
  figure = static_cast<float>(figure + amount);
}

}  // namespace records
