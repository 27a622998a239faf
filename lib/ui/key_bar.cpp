/*
 * Builds the whole bar in an 80-cell array and writes it with one put_cells call, so the row is
 * never left half drawn.
 */
#include "ui/key_bar.h"

#include <array>
#include <cstring>

#include "console/screen.h"

namespace ui {
namespace {

constexpr int kBarWidth = 80;
constexpr int kBarRow = 25;

console::Cell cell(int ch, int attr) {
  return console::Cell{static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(attr)};
}

}  // namespace

void draw_key_bar(const char* const* items, int n, int key_attr, int text_attr) {
  std::array<console::Cell, kBarWidth> row;
  if (n <= 0 || !items) {
    row.fill(cell(' ', 0));
    console::put_cells(1, kBarRow, row.data(), kBarWidth);
    return;
  }
  row.fill(cell(' ', key_attr));
  int position = 1;  // cell 0 is the leading blank in key_attr
  for (int i = 0; i < n; ++i) {
    const char* text = items[i] ? items[i] : "";
    const int length = static_cast<int>(std::strlen(text));
    // A skipped item still advances i, so the parity of i alone decides key name or description;
    // for {"F1", "Help"}: F1 at cells 1-2, '=' at 3, Help at 4-7, blanks at 8-9, next position 10.
    if (position + length + 1 >= kBarWidth) continue;
    const bool key_name = i % 2 == 0;
    for (int c = 0; c < length; ++c)
      row[static_cast<std::size_t>(position++)] =
          cell(static_cast<unsigned char>(text[c]), key_name ? key_attr : text_attr);
    if (key_name) {
      row[static_cast<std::size_t>(position++)] = cell('=', text_attr);
    } else {
      row[static_cast<std::size_t>(position++)] = cell(' ', text_attr);
      row[static_cast<std::size_t>(position++)] = cell(' ', text_attr);
    }
  }
  console::put_cells(1, kBarRow, row.data(), kBarWidth);
}

}  // namespace ui
