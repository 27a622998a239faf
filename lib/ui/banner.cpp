#include "ui/banner.h"

#include <array>
#include <cstring>

#include "console/screen.h"
#include "ui/box.h"
#include "ui/globals.h"

namespace ui {
namespace {

// The rectangle under the box and its shadow.
constexpr int kSavedLeft = 28, kSavedTop = 6, kSavedRight = 70, kSavedBottom = 13;
constexpr int kSavedCells = (kSavedRight - kSavedLeft + 1) * (kSavedBottom - kSavedTop + 1);

constexpr const char* kCaption = "Bookkeeping Suite";
constexpr std::array<const char*, 3> kLines = {
    "Double-entry bookkeeping",
    "for small firms",
    "96 x 25 console edition",
};
constexpr int kCentreColumn = 48;
constexpr int kFirstLineRow = 8;

std::array<console::Cell, kSavedCells> saved_screen;

}  // namespace

void show_banner(int on, int attr) {
  if (on != 0 && !banner_shown) {
    banner_shown = 1;
    // The banner's area lies on the 96 x 25 screen, so it is always kept and
    // put back.
    static_cast<void>(console::save_rect(kSavedLeft, kSavedTop, kSavedRight, kSavedBottom, saved_screen.data()));
    draw_box(box_shadow, 28, 6, 68, 12, attr, kCaption);
    for (std::size_t i = 0; i < kLines.size(); ++i) {
      const int length = static_cast<int>(std::strlen(kLines[i]));
      console::go_to(kCentreColumn - length / 2, kFirstLineRow + static_cast<int>(i));
      console::print("%s", kLines[i]);
    }
  } else if (on == 0 && banner_shown) {
    static_cast<void>(console::restore_rect(kSavedLeft, kSavedTop, kSavedRight, kSavedBottom, saved_screen.data()));
    banner_shown = 0;
  }
}

}  // namespace ui
