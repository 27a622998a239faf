// A rectangle of the screen saved to be put back later (absolute
// coordinates, corners included).
#pragma once
#include <vector>

#include "console/screen.h"

namespace fespo {

class SavedArea {
 public:
  SavedArea(int left, int top, int right, int bottom);
  void restore() const;

 private:
  int left_, top_, right_, bottom_;
  std::vector<console::Cell> cells_;
};

}  // namespace fespo
