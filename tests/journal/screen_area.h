// A rectangle of the screen's cells, to tell whether a pop-up put back
// what lay under it.
#pragma once
#include <vector>

#include "console/screen.h"

namespace vosk_test {

// The cells of the rectangle, row by row (absolute, corners included).
inline std::vector<console::Cell> screen_area(int left, int top, int right, int bottom) {
  std::vector<console::Cell> cells;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) cells.push_back(console::cell_at(x, y));
  return cells;
}

inline bool same_area(const std::vector<console::Cell>& a, const std::vector<console::Cell>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].ch != b[i].ch || a[i].attr != b[i].attr) return false;
  return true;
}

}  // namespace vosk_test
