// The 32 items of the program menu: title and command from the menu text
// file, their places in the two columns, and the centring of texts on the
// menu program's screens.
#pragma once
#include <string_view>

#include "menu/taviro_lines.h"

namespace taviro {

constexpr int kMenuItems = line::item_count;
constexpr int kItemsPerColumn = 16;
constexpr int kLastProgramItem = 30;  // items 31 and 32: backup and editor
constexpr int kItemWidth = 31;

struct ItemPlace {
  int x, y;
};

// Items 1 to 16 at column 8 of rows 5 to 20, items 17 to 32 at column 45;
// the number stands five columns to the left.
ItemPlace item_place(int k);
const char* item_title(int k);
const char* item_command(int k);

// The item's title at its place, "%-31s", in the current attribute.
void print_item_title(int k);

// The text centred at `column` of row y (it starts at column - length/2),
// in the current attribute. The menu centres its foot lines at column 39.
void print_centred(int column, int y, std::string_view text);
constexpr int kFootCentre = 39;

}  // namespace taviro
