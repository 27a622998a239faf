// The twelve-item menu bar on row 2: message lines 1 to 12, two pages of
// six, item i of the page starting with item f at column 3 + 13 x (i - f).
// The item under the cursor keeps its place from one call to the next. It
// is the menu bar's own: the item chosen calls its routine with the mode it
// wants, and no routine can look at the cursor to learn what it should do.
#pragma once

namespace ui {

// Runs the bar: returns the chosen item 1 to 12, or 0 ('0', which also
// sets colour 1010, or Ctrl+C).
short menu_bar();

// Puts the cursor on item `item` (1 to 12) for the next menu_bar: item 1 at
// every program's start.
void place_menu_cursor(int item);

// The item painters, for the item under the cursor at its place on the
// page on screen: normal (colours 961, hotkey 963), under the cursor (965,
// 966) and chosen (967, 968); the last two leave the cursor on the item and
// colour 960 set.
void menu_item_normal();
void menu_item_cursor();
void menu_item_chosen();

// Cursor to the place of the item under the cursor: (3 + 13 x (item - the
// page's first item), 2).
void menu_item_goto();

// Draws the page that holds the item under the cursor (which becomes the
// page on screen), its items normal.
void menu_page_draw();

}  // namespace ui
