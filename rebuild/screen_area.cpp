/*
 * Saves the cells of a screen rectangle, corners included, into a vector sized width times height,
 * and restore writes them back there.
 */
#include "rebuild/screen_area.h"

namespace fespo {

SavedArea::SavedArea(int left, int top, int right, int bottom)
    : left_(left), top_(top), right_(right), bottom_(bottom),
      cells_(static_cast<std::size_t>((right - left + 1) * (bottom - top + 1))) {
  console::save_rect(left_, top_, right_, bottom_, cells_.data());
}

void SavedArea::restore() const { console::restore_rect(left_, top_, right_, bottom_, cells_.data()); }

}  // namespace fespo
