// A rectangle of the screen kept while a pop-up covers it, and put back
// (absolute coordinates, corners included).
#pragma once
#include <cstddef>
#include <vector>

#include "console/screen.h"

namespace ui {

class SavedArea {
 public:
  SavedArea(int left, int top, int right, int bottom)
      : left_(left), top_(top), right_(right), bottom_(bottom),
        cells_(static_cast<std::size_t>((right - left + 1) * (bottom - top + 1))) {
    saved_ = console::save_rect(left_, top_, right_, bottom_, cells_.data());
  }
  // False when the rectangle was not on the screen (nothing was kept).
  bool saved() const { return saved_; }
  void restore() const {
    // A rectangle that was kept is on the screen, so it is put back whole.
    if (saved_) static_cast<void>(console::restore_rect(left_, top_, right_, bottom_, cells_.data()));
  }

 private:
  int left_, top_, right_, bottom_;
  std::vector<console::Cell> cells_;
  bool saved_ = false;
};

}  // namespace ui
