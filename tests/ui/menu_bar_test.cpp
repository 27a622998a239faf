#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "ui/globals.h"
#include "ui/menu_bar.h"
#include "ui/message_table.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_text;
using ui_test::Snapshot;
using ui_test::SnapshotConsole;
using ui_test::test_colour;

// Letters choose an item whose text starts with that letter in upper case, in either case. "zap"
// starts with a lower-case letter, so typing "z" matches nothing and rings.
const char* const kItems[] = {"Post",   "List",    "Accounts", "Balance", "Journal", "Print",
                              "Vat",    "Import",  "Export",   "Remind",  "Close",   "zap"};

// Each item gets 13 columns; for example, item 8 on the page starting at 7 sits at 3 + 13 * 1 =
// 16.
int column_of(int item, int page_first) { return 3 + 13 * (item - page_first); }

// The first item of the page on row 2, told by the text at column 3.
int page_shown(const std::string& row2) {
  // Compares columns 3-14, the first item padded to 12 columns. A result of 0 means neither page's
  // first item is there.
  if (row2.substr(2, 12) == "Post        ") return 1;
  if (row2.substr(2, 12) == "Vat         ") return 7;
  return 0;
}

class MenuBar : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    for (int i = 1; i <= 12; ++i) set_message(i, kItems[i - 1]);
  }
};

// start is the item the cursor is placed on before the call, and result is what menu_bar must
// return. page_after is 1 or 7 as given by page_shown, and bells counts the bells rung during the
// script.
struct MenuCase {
  const char* name;
  int start;
  const char* script;
  int result;
  int page_after;  // the page on screen when the bar returns
  int bells;
};

TEST_F(MenuBar, KeysChooseItems) {
  // Right and Left wrap between 12 and 1 and cross pages, Up and Down swap item n with n + 6, a
  // digit 1-9 chooses that item, and "0" or Ctrl-C return 0. Esc and unknown keys ring without
  // leaving the bar, while function and other extended keys are ignored silently.
  const MenuCase cases[] = {
      {"Right from 6 to 7", 6, "<Right> <Enter>", 7, 7, 0},
      {"Right from 12 to 1", 12, "<Right> <Enter>", 1, 1, 0},
      {"Left from 7 to 6", 7, "<Left> <Enter>", 6, 1, 0},
      {"Left from 1 to 12", 1, "<Left> <Enter>", 12, 7, 0},
      {"Right within a page", 2, "<Right> <Right> <Enter>", 4, 1, 0},
      {"Down from 3 to 9", 3, "<Down> <Enter>", 9, 7, 0},
      {"Up from 9 to 3", 9, "<Up> <Enter>", 3, 1, 0},
      {"line feed chooses", 5, "<Ctrl-J>", 5, 1, 0},
      {"lower-case letter", 1, "\"b\"", 4, 1, 0},
      {"upper-case letter", 1, "\"R\"", 10, 7, 0},  // the item of the other page: its page drawn
      {"letter of the first page from the second", 9, "\"l\"", 2, 1, 0},
      {"lower-case item only by arrows", 1, "\"z\" <Left> <Enter>", 12, 7, 1},
      {"digit", 1, "\"9\"", 9, 7, 0},
      {"digit 1", 8, "\"1\"", 1, 1, 0},
      {"zero leaves", 4, "\"0\"", 0, 1, 0},
      {"Esc only rings", 2, "<Esc> <Enter>", 2, 1, 1},
      {"other keys ring", 2, "\"@\" \"#\" <Tab> <Enter>", 2, 1, 3},
      {"function keys are silent", 2, "<F1> <PgDn> <Enter>", 2, 1, 0},
      {"Ctrl+C rings and leaves", 2, "<Ctrl-C>", 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Bells are compared per case, so each new SnapshotConsole must start its count at zero.
    SnapshotConsole screen(c.script);
    ui::place_menu_cursor(c.start);
    EXPECT_EQ(ui::menu_bar(), c.result);
    EXPECT_EQ(page_shown(row_text(2)), c.page_after);
    EXPECT_EQ(console::bell_count(), c.bells);
  }
}

TEST_F(MenuBar, PageDrawnAndCursorMovedAtEachStep) {
  // Each <Screen> token takes a snapshot at that point in the script: one at item 6, one after
  // moving to item 7 and one after moving to item 8.
  SnapshotConsole screen("<Screen> <Right> <Screen> <Right> <Screen> <Enter>");
  ui::place_menu_cursor(6);
  EXPECT_EQ(ui::menu_bar(), 8);
  const auto shots = screen.snapshots();
  ASSERT_EQ(shots.size(), 3u);
  // "Print" ends at column 72, leaving 24 blanks up to 96; on the second page "zap" ends at 70,
  // leaving 26.
  EXPECT_EQ(shots[0].row(2, 1, 96),
            "  Post         List         Accounts     Balance      Journal      Print" +
                std::string(24, ' '));
  // The current item's first cell and the rest of its text use different colours, 966 and 965.
  EXPECT_EQ(shots[0].attr(column_of(6, 1), 2), test_colour(966));
  EXPECT_EQ(shots[0].attr(column_of(6, 1) + 1, 2), test_colour(965));
  EXPECT_EQ(shots[1].row(2, 1, 96),
            "  Vat          Import       Export       Remind       Close        zap" +
                std::string(26, ' '));
  EXPECT_EQ(shots[1].attr(column_of(7, 7), 2), test_colour(966));
  // Once the cursor leaves an item, its first cell returns to colour 963 and the rest to 961.
  EXPECT_EQ(shots[2].attr(column_of(7, 7), 2), test_colour(963));  // back to normal
  EXPECT_EQ(shots[2].attr(column_of(7, 7) + 1, 2), test_colour(961));
  EXPECT_EQ(shots[2].attr(column_of(8, 7), 2), test_colour(966));
  // Chosen: 967 and 968, then the cursor on the item and colour 960 set.
  EXPECT_EQ(console::cell_at(column_of(8, 7), 2).attr, test_colour(968));
  EXPECT_EQ(console::cell_at(column_of(8, 7) + 1, 2).attr, test_colour(967));
  EXPECT_EQ(console::cursor_x(), column_of(8, 7));
  EXPECT_EQ(console::cursor_y(), 2);
  // After a choice, the console attribute is left at colour 960 for the code that runs next.
  EXPECT_EQ(console::attribute(), test_colour(960));
  EXPECT_EQ(page_shown(row_text(2)), 7);
}

TEST_F(MenuBar, ZeroSetsColour1010) {
  // No cursor is placed beforehand, so "0" is what sets colour 1010 as the bar returns 0.
  SnapshotConsole screen("\"0\"");
  EXPECT_EQ(ui::menu_bar(), 0);
  EXPECT_EQ(console::attribute(), test_colour(1010));
}

TEST_F(MenuBar, CurrentItemIsKeptFromOneCallToTheNext) {
  SnapshotConsole screen("\"j\" <Enter>");
  // "j" chooses Journal, item 5, at once. The Enter left in the script then makes the second call
  // return 5, because the current item is kept between calls.
  EXPECT_EQ(ui::menu_bar(), 5);
  EXPECT_EQ(console::cell_at(column_of(5, 1), 2).attr, test_colour(968)) << "item 5 stays under the cursor";
  EXPECT_EQ(ui::menu_bar(), 5);
}

TEST_F(MenuBar, PageDrawKeepsTheCurrentItem) {
  ui_test::start_console("<Enter>");
  ui::place_menu_cursor(11);
  // menu_page_draw draws the page that holds the current item, here item 11 on the page starting
  // at 7. The item is drawn in colour 963, not in the highlight colour.
  ui::menu_page_draw();
  EXPECT_EQ(page_shown(row_text(2)), 7);
  EXPECT_EQ(console::cell_at(column_of(11, 7), 2).attr, test_colour(963));
  EXPECT_EQ(ui::menu_bar(), 11) << "the cursor stays on item 11";
}

// The chosen item is drawn at its place on its own page: a letter of the
// other page never draws it past the row's end (which would wrap it).
TEST_F(MenuBar, ALetterOfTheOtherPageDrawsTheItemOnItsPage) {
  SnapshotConsole screen("\"i\"");
  ui::place_menu_cursor(2);
  // The cursor starts on page 1, and "i" chooses Import, item 8, on page 2.
  EXPECT_EQ(ui::menu_bar(), 8);
  EXPECT_EQ(row_text(2, 1, 96),
            "  Vat          Import       Export       Remind       Close        zap" + std::string(26, ' '));
  EXPECT_EQ(console::cell_at(column_of(8, 7), 2).attr, test_colour(968));
  EXPECT_EQ(row_text(3, 1, 96), std::string(96, ' '));
}

// An item text longer than its twelve columns stops at the row's end.
TEST_F(MenuBar, ALongItemStopsAtTheRowsEnd) {
  set_message(6, "Print the whole journal now!!");  // 29 characters from column 68
  set_message(12, "zap everything there is here!!");
  // Items 6 and 12 both sit at column 68, one on each page, and each gets a fresh console.
  for (const int item : {6, 12}) {
    ui_test::start_console("");
    ui::place_menu_cursor(item);
    ui::menu_page_draw();
    // From column 68 only 29 columns remain up to 96, so just the first 29 characters are drawn.
    EXPECT_EQ(row_text(2, 68, 96), std::string(ui::message(item)).substr(0, 29)) << item;
    EXPECT_EQ(row_text(3, 1, 96), std::string(96, ' ')) << item;
  }
}

}  // namespace
