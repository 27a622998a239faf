/*
 * Lets the user pick row 0 or 1 of a two-row table by reading raw key codes. Each move stores the
 * row into the caller's byte at once and redraws the labels. The loop returns only on Enter or
 * End, so the byte may already have changed by the time the caller sees the result.
 */
#include "settings/row_choice.h"

#include "console/console.h"
#include "console/screen.h"
#include "ui/globals.h"

namespace settings {
namespace {

constexpr int kLabelColumn = 3, kFirstRow = 20;
constexpr int kCodeUp = 72, kCodeDown = 80, kCodeEnd = 79, kCodeEnter = 13;

}  // namespace

void draw_row_labels(int active_row, int other_attr) {
  for (int r = 0; r < 2; ++r) {
    console::set_attribute(r == active_row ? ui::colour(971) : other_attr);
    console::go_to(kLabelColumn, kFirstRow + r);
    console::print("%1d:", r);
  }
}

RowChoice choose_row(std::uint8_t& row_byte, int other_attr) {
  // An out-of-range byte starts the choice at row 0, but the byte itself is not rewritten until a
  // move key is read.
  int row = row_byte > 1 ? 0 : row_byte;
  for (;;) {
    // The cursor is parked on the current row's label before each key is read.
    console::go_to(kLabelColumn, kFirstRow + row);
    const int code = console::read_key_byte();
    if (code == kCodeUp || code == kCodeDown) {
      row = code == kCodeUp ? 0 : 1;
      row_byte = static_cast<std::uint8_t>(row);
      draw_row_labels(row, other_attr);
    } else if (code == kCodeEnter || code == kCodeEnd) {
      return RowChoice{code, row};
    }
  }
}

}  // namespace settings
