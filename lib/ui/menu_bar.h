// The twelve-item menu bar on row 2: message lines 1 to 12, two pages of
// six, item i of the page starting with item f at column 3 + 13 x (i - f).
// menu_current (the item under the cursor) keeps its value from one call to
// the next.
#pragma once

namespace ui {

// Runs the bar: returns the chosen item 1 to 12, or 0 ('0', which also
// sets colour 1010, or Ctrl+C).
short menu_bar();

// The item painters, for item menu_current at its place on the page on
// screen: normal (colours 961, hotkey 963), under the cursor (965, 966)
// and chosen (967, 968); the last two leave the cursor on the item and
// colour 960 set.
void menu_item_normal();
void menu_item_cursor();
void menu_item_chosen();

// Cursor to the place of item menu_current: (3 + 13 x (menu_current -
// menu_page_first), 2).
void menu_item_goto();

// Draws the page that holds menu_current (setting menu_page_first), its
// items normal.
void menu_page_draw();

}  // namespace ui
