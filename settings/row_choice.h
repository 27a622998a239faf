// The choice of the active row of a two-row table (the printer profiles,
// the class-to-section map): the row labels "0:" and "1:" at (3, 20) and
// (3, 21), the active one in colour 971.
#pragma once
#include <cstdint>

namespace settings {

// The two labels, the active row's in colour 971, the other's in
// other_attr.
void draw_row_labels(int active_row, int other_attr);

struct RowChoice {
  int end_code;  // 13 (Enter) or 79 (End's scan code, or the letter O)
  int row;       // the row chosen
};

// Chooses the row, starting at `row_byte` (a value above 1 counts as 0).
// Keys are read as plain codes, so an extended key gives its 0 and then its
// scan code: 72 (Up's scan code, or H) moves to row 0, 80 (Down's, or P)
// to row 1, and `row_byte` takes the row at once with the labels redrawn;
// 13 or 79 ends the choice; every other code, Esc included, is ignored.
RowChoice choose_row(std::uint8_t& row_byte, int other_attr);

}  // namespace settings
