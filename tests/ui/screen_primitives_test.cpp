/*
 * Tests the cursor-based screen writers, the tee-line rule chosen by the screen profile, print_at,
 * scroll_area_line, and the bounded text-cutting routines of text_cut. The ScreenPrimitives tests
 * run under UiTest, so each starts on a blank 96 by 25 console with the default profile. The
 * TextCut tests use no fixture, because the cutting routines only return pointers into their own
 * buffers and do not touch the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "ui/screen_primitives.h"
#include "ui/text_cut.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_attributes;
using ui_test::row_text;

class ScreenPrimitives : public ui_test::UiTest {};

// The cursor starts at (5, 3). Three '*' fill columns 5 to 7 and two blanks fill 8 and 9, all in
// 0x1E. Zero and negative counts write nothing and leave the cursor alone, so it ends at column
// 10. Column 4 stays blank from the fixture's clear screen.
TEST_F(ScreenPrimitives, RepeatedCharactersAndBlanksAtTheCursor) {
  console::go_to(5, 3);
  console::set_attribute(0x1E);
  ui::put_char_n(3, '*');
  ui::put_spaces(2);
  ui::put_char_n(0, '!');
  ui::put_char_n(-4, '!');
  ui::put_spaces(-1);
  EXPECT_EQ(row_text(3, 4, 10), " ***   ");
  EXPECT_EQ(row_attributes(3, 5, 9), (std::vector<int>{0x1E, 0x1E, 0x1E, 0x1E, 0x1E}));
  EXPECT_EQ(console::cursor_x(), 10);
}

// Both rows are 6 cells: the same two end bytes around four fill bytes. Only the fill byte changes
// with the profile's tee_rule.
TEST_F(ScreenPrimitives, TeeLineRulesFollowTheProgram) {
  console::go_to(1, 4);
  ui::draw_tee_line(6);
  EXPECT_EQ(row_text(4, 1, 6), "\xC3\xCD\xCD\xCD\xCD\xB4");

  ui::ScreenProfile taviro;
  taviro.tee_rule = ui::kSingleTeeRule;
  use_profile(taviro);
  console::go_to(1, 5);
  ui::draw_tee_line(6);
  EXPECT_EQ(row_text(5, 1, 6), "\xC3\xC4\xC4\xC4\xC4\xB4");
}

// The format gives "ab   " then "|" then " 42", which is 9 cells in columns 10 to 18. The
// attribute stays current after the call.
TEST_F(ScreenPrimitives, PrintAtSetsPlaceAndAttribute) {
  ui::print_at(10, 7, 0x4F, "%-5s|%3d", "ab", 42);
  EXPECT_EQ(row_text(7, 10, 18), "ab   | 42");
  EXPECT_EQ(console::attribute(), 0x4F);
  EXPECT_EQ(console::cell_at(10, 7).attr, 0x4F);
}

// Rectangle columns 20 to 25, rows 10 to 13. Direction 0 moves rows 11 to 13 up one and leaves row
// 13 as it was. Direction 1 moves rows 10 to 12 down one and leaves row 10 as it was. Direction 2
// changes nothing. Column 19 lies outside the rectangle and is never touched.
TEST_F(ScreenPrimitives, ScrollAreaLineMovesOneRowAndKeepsTheFreedRow) {
  for (int y = 10; y <= 13; ++y) ui::print_at(20, y, 0x07, "row%d", y);
  ui::print_at(19, 11, 0x07, "L");  // outside the rectangle: stays
  ui::scroll_area_line(0, 1, 20, 10, 25, 13, 0);
  EXPECT_EQ(row_text(10, 19, 24), " row11");
  EXPECT_EQ(row_text(11, 19, 24), "Lrow12");
  EXPECT_EQ(row_text(12, 20, 24), "row13");
  EXPECT_EQ(row_text(13, 20, 24), "row13");  // freed row keeps its text

  ui::scroll_area_line(1, 1, 20, 10, 25, 13, 0);
  EXPECT_EQ(row_text(10, 20, 24), "row11");
  EXPECT_EQ(row_text(11, 20, 24), "row11");
  EXPECT_EQ(row_text(12, 20, 24), "row12");
  EXPECT_EQ(row_text(13, 20, 24), "row13");

  const auto before = ui_test::screen_cells();
  ui::scroll_area_line(2, 1, 20, 10, 25, 13, 0);
  EXPECT_TRUE(ui_test::same_cells(ui_test::screen_cells(), before));
}

// cut copies the routine's result into a std::string at once, because the routine's buffer is
// reused by its next call.
struct CutCase {
  const char* name;
  std::string (*cut)();
  std::string expected;
};

// 300 bytes, longer than the 255-byte cap of every cutting routine.
const std::string kLong(300, 'x');

// substring takes 1-based inclusive positions, so (2, 4) of "abcdef" is "bcd". substring_from
// keeps everything from its 1-based position, so 3 gives "cdef". Counts that are zero, negative or
// past the end give "".
TEST(TextCut, CutsIntoBoundedBuffers) {
  const CutCase cases[] = {
      {"left_str longer than text", [] { return std::string(ui::left_str("ab", 4)); }, "ab"},
      {"left_str zero", [] { return std::string(ui::left_str("abc", 0)); }, ""},
      {"left_str negative", [] { return std::string(ui::left_str("abc", -3)); }, ""},
      {"left_str part", [] { return std::string(ui::left_str("abcdef", 3)); }, "abc"},
      {"left_str capped at 255", [] { return std::string(ui::left_str(kLong.c_str(), 400)); },
       std::string(255, 'x')},
      {"substring middle", [] { return std::string(ui::substring("abcdef", 2, 4)); }, "bcd"},
      {"substring past end", [] { return std::string(ui::substring("abcdef", 5, 10)); }, "ef"},
      {"substring last before first", [] { return std::string(ui::substring("abcdef", 4, 3)); },
       ""},
      {"substring first past end", [] { return std::string(ui::substring("abc", 7, 9)); }, ""},
      {"substring capped at 255", [] { return std::string(ui::substring(kLong.c_str(), 1, 299)); },
       std::string(255, 'x')},
      {"substring_from middle", [] { return std::string(ui::substring_from("abcdef", 3)); },
       "cdef"},
      {"substring_from length + 1", [] { return std::string(ui::substring_from("abc", 4)); }, ""},
      {"substring_from far past end", [] { return std::string(ui::substring_from("abc", 99)); },
       ""},
      {"substring_from capped at 255",
       [] { return std::string(ui::substring_from(kLong.c_str(), 2)); }, std::string(255, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(c.cut(), c.expected) << c.name;
}

// left_str hands back the same buffer on every call, so the second call overwrites the text of the
// first. substring has a buffer of its own.
TEST(TextCut, EachRoutineOwnsOneBuffer) {
  const char* first = ui::left_str("first", 5);
  const char* second = ui::left_str("other", 5);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "other");
  EXPECT_NE(static_cast<const void*>(ui::substring("abc", 1, 2)),
            static_cast<const void*>(ui::left_str("abc", 2)));
}

}  // namespace
