// The cell screen: output rules of the window, clipping, rectangles and
// attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "console/script_backend.h"

namespace {

struct ScriptEnded {};

// Every test starts from a fresh init with an empty script, so no screen state carries over from
// an earlier test.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console::init_with_backend("screen-test", console::make_memory_script_backend("", [] { throw ScriptEnded{}; }));
  }
  // Reads the characters of row y from column x1 to x2 inclusive, both 1-based, defaulting to the
  // full width. Each character is cut to char, which suits the ASCII the tests print.
  static std::string row(int y, int x1 = 1, int x2 = console::kScreenColumns) {
    std::string out;
    for (int x = x1; x <= x2; ++x) out += static_cast<char>(console::cell_at(x, y).ch);
    return out;
  }
};

TEST_F(ScreenTest, TextWrapsAtTheWindowEdgeAndScrollsTheWindowOnly) {
  console::go_to(1, 1);
  console::print("top");
  console::set_window(11, 5, 15, 6);  // five columns, two rows
  console::set_attribute(0x1E);
  // Eight letters in a five-column window: "abcde" fills row 5, and the sixth letter wraps to row
  // 6, leaving "fgh" followed by blanks.
  console::print("abcdefgh");
  EXPECT_EQ(row(5, 11, 15), "abcde");
  EXPECT_EQ(row(6, 11, 15), "fgh  ");
  // Trace: "ij" completes row 6 as "fghij", and the cursor passing the edge scrolls the window,
  // moving that text to row 5. The newline scrolls once more and keeps column 11, so both rows are
  // blank before "kl" is printed on row 6.
  console::print("ij\nkl");  // fills row 6, wraps and scrolls; \n scrolls again
  EXPECT_EQ(row(5, 11, 15), "     ");
  EXPECT_EQ(row(6, 11, 15), "kl   ");
  // Rows freed by scrolling take the attribute 0x1E set before printing, not the attribute of the
  // row that moved up.
  EXPECT_EQ(console::cell_at(11, 6).attr, 0x1E) << "the freed row takes the current attribute";
  // "top" and the blank rows 4 and 7 show that the scroll stays inside the window.
  EXPECT_EQ(row(1, 1, 3), "top") << "nothing outside the window moved";
  EXPECT_EQ(row(4, 11, 15), "     ");
  EXPECT_EQ(row(7, 11, 15), "     ");
}

TEST_F(ScreenTest, CarriageReturnLineFeedAndBellAreKeptApart) {
  console::set_window(1, 1, 96, 25);
  console::go_to(5, 3);
  console::print("ab\ncd");
  EXPECT_EQ(row(3, 5, 6), "ab");
  // "\n" moves the cursor down only, so "cd" starts at column 7, where "ab" ended. The "\r" that
  // follows returns to column 1.
  EXPECT_EQ(row(4, 7, 8), "cd") << "\\n moves down only";
  console::print("\rX");
  EXPECT_EQ(row(4, 1, 1), "X");
  const int bells = console::bell_count();
  console::print("\a");
  EXPECT_EQ(console::bell_count(), bells + 1);
  // After "X" at column 1 the cursor is at 2, and the bell, though counted, leaves it there.
  EXPECT_EQ(console::cursor_x(), 2) << "the bell prints nothing";
}

TEST_F(ScreenTest, OutputOutsideTheScreenIsClippedNeverWrappedOrScrolled) {
  console::go_to(1, 1);
  console::print("first");
  // Starting at column -2, "abc" falls off the screen and is dropped, "def" lands in columns 1 to
  // 3, and column 4 stays blank.
  console::go_to(-2, 10);  // three columns left of the screen
  console::print("abcdef");
  EXPECT_EQ(row(10, 1, 4), "def ");
  console::go_to(97, 3);  // right of the screen
  console::print("xyz");
  // Column 97 is past the 96-column screen, so nothing is written, and the empty row 4 shows the
  // text did not wrap to the next line.
  EXPECT_EQ(row(4, 1, 3), "   ") << "a clipped write does not wrap";
  console::go_to(94, 25);
  // "xy" lands at columns 94 and 95 of the last row with 96 left blank, and unchanged "first" on
  // row 1 shows the screen did not scroll.
  console::print("xy");
  EXPECT_EQ(row(25, 94, 96), "xy ");
  EXPECT_EQ(row(1, 1, 5), "first") << "no scroll";
  // Row 26 is below the screen, so the whole text is dropped without scrolling.
  console::go_to(1, 26);
  console::print("below");
  EXPECT_EQ(row(1, 1, 5), "first");
  EXPECT_EQ(row(25, 1, 5), "     ");
}

TEST_F(ScreenTest, RectanglesSaveRestoreAndMoveRoundTrip) {
  // Row y gets attribute y and a text of its two-digit number, "-row-" and a letter 'A' + y % 26.
  // Each cell's origin can then be told from its text and attribute; for row 5 the letter is 'F'.
  for (int y = 1; y <= 25; ++y) {
    console::go_to(1, y);
    console::set_attribute(y);
    console::print("%02d-row-%s", y, std::string(88, static_cast<char>('A' + y % 26)).c_str());
  }
  // Columns 5 to 14 and rows 4 to 6 make a 10 by 3 rectangle, so 30 cells.
  std::vector<console::Cell> saved(10 * 3);
  ASSERT_TRUE(console::save_rect(5, 4, 14, 6, saved.data()));
  console::set_window(5, 4, 14, 6);
  // Clearing a window that covers exactly the rectangle blanks it. reset_window then restores the
  // full-screen window before the checks.
  console::clear_window();
  console::reset_window();
  EXPECT_EQ(row(5, 5, 14), "          ");
  ASSERT_TRUE(console::restore_rect(5, 4, 14, 6, saved.data()));
  EXPECT_EQ(row(5, 1, 8), "05-row-F");
  EXPECT_EQ(console::cell_at(5, 5).attr, 5);

  // Copies columns 1 to 8 of rows 1 and 2 so that their top-left corner lands at column 50, row
  // 20, keeping the attributes.
  ASSERT_TRUE(console::move_rect(1, 1, 8, 2, 50, 20));
  EXPECT_EQ(row(20, 50, 57), "01-row-B");
  EXPECT_EQ(row(21, 50, 57), "02-row-C");
  EXPECT_EQ(console::cell_at(50, 21).attr, 2);

  // A rectangle reaching column 97, or a destination that would, makes the call return false.
  EXPECT_FALSE(console::save_rect(90, 1, 97, 2, saved.data())) << "off the screen";
  EXPECT_FALSE(console::move_rect(1, 1, 10, 2, 90, 1)) << "destination off the screen";
}

TEST_F(ScreenTest, ForegroundOnlyKeepsTheBackground) {
  struct Case {
    int attr, foreground, expected;
  };
  // The result takes bits 0 to 3 and bit 7 from the foreground and bits 4 to 6 from the old
  // attribute. For example, 0xC2 with foreground 0x05 keeps 0x40 and adds 0x05, giving 0x45, so
  // the old high bit is lost.
  for (const Case c : {Case{0x1F, 0x04, 0x14}, Case{0x70, 0x8E, 0xFE}, Case{0x47, 0x30, 0x40}, Case{0xC2, 0x05, 0x45}}) {
    console::set_attribute(c.attr);
    console::set_foreground(c.foreground);
    EXPECT_EQ(console::attribute(), c.expected) << std::hex << c.attr << " " << c.foreground;
  }
}

TEST_F(ScreenTest, PreparedRowAndConsoleInformation) {
  console::Cell cells[3] = {{'a', 0x11}, {'b', 0x22}, {'c', 0x33}};
  // Three cells from column 95 on a 96-column screen: two fit and the third is dropped.
  console::put_cells(95, 7, cells, 3);
  EXPECT_EQ(row(7, 95, 96), "ab");
  EXPECT_EQ(console::cell_at(96, 7).attr, 0x22);
  console::set_window(3, 4, 40, 10);
  console::go_to(5, 6);
  console::set_attribute(0x2A);
  // console_info reports the window, cursor and attribute set just before, along with the screen
  // size of 96 by 25.
  const auto info = console::console_info();
  EXPECT_EQ(info.window_left, 3);
  EXPECT_EQ(info.window_bottom, 10);
  EXPECT_EQ(info.cursor_x, 5);
  EXPECT_EQ(info.cursor_y, 6);
  EXPECT_EQ(info.attribute, 0x2A);
  EXPECT_EQ(info.width, 96);
  EXPECT_EQ(info.height, 25);
}

// Output put off is written once, before anything else reads or changes
// the screen, so it lands in its place in the order of the output.
TEST_F(ScreenTest, OutputPutOffIsWrittenBeforeTheScreenIsNextUsed) {
  struct PutOff {
    int writes = 0;
    static void write(void* self) {
      ++static_cast<PutOff*>(self)->writes;
      console::print("first");
    }
  } put_off;
  console::go_to(1, 3);
  // defer_output only records the callback; the counter shows nothing has been written yet.
  console::defer_output(&PutOff::write, &put_off);
  EXPECT_EQ(put_off.writes, 0);
  // The print first runs the callback, which prints "first" at the cursor, and then " then"
  // continues from where it stopped.
  console::print(" then");  // continues where the put-off output ended
  EXPECT_EQ(put_off.writes, 1);
  EXPECT_EQ(row(3, 1, 10), "first then");

  // This time reading cells runs the callback. The cursor had ended after " then" at column 11, so
  // the second "first" lands in columns 11 to 15.
  console::defer_output(&PutOff::write, &put_off);
  EXPECT_EQ(row(3, 1, 5), "first") << "reading the cells writes it first";
  EXPECT_EQ(put_off.writes, 2);
  EXPECT_EQ(row(3, 11, 15), "first");
  // An explicit write_deferred_output after the callback has already run writes nothing more.
  console::write_deferred_output();
  EXPECT_EQ(put_off.writes, 2) << "written once";
}

}  // namespace
