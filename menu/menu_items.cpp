/*
 * Maps a menu item number to its screen place and to its title and command lines in the message
 * table, and prints titles and centred texts.
 */
#include "menu/menu_items.h"

#include "console/screen.h"
#include "menu/taviro_lines.h"
#include "ui/message_table.h"

namespace taviro {

ItemPlace item_place(int k) {
  if (k <= kItemsPerColumn) return {8, k + 4};
  // Right column: item 17 gives row 5 and item 32 gives row 20, matching items 1 and 16.
  return {45, k - 12};
}

const char* item_title(int k) { return ui::message(line::first_item_title + k); }

const char* item_command(int k) { return ui::message(line::first_item_command + k); }

void print_item_title(int k) {
  const ItemPlace p = item_place(k);
  console::go_to(p.x, p.y);
  console::print("%-*s", kItemWidth, item_title(k));
}

void print_centred(int column, int y, std::string_view text) {
  console::go_to(column - static_cast<int>(text.size()) / 2, y);
  console::put_text(text);
}

}  // namespace taviro
