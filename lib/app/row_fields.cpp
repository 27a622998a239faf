#include "app/row_fields.h"

#include <algorithm>

namespace app {

int decimal_length(long value) {
  int length = value < 0 ? 2 : 1;
  for (unsigned long v = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
       v >= 10; v /= 10)
    ++length;
  return length;
}

int columns_beyond(long value, int width) { return std::max(decimal_length(value) - width, 0); }

int give_columns(int width, int& wanted) {
  const int given = std::clamp(wanted, 0, std::max(width, 0));
  wanted -= given;
  return std::max(width, 0) - given;
}

}  // namespace app
