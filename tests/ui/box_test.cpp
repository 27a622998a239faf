/*
 * Tests for ui::draw_box and ui::show_banner on a screen prefilled with 'x' in attribute 0x07, so
 * any cell written or left alone can be told apart. row_text and row_attributes read one row
 * between two columns, and cell_at reads a single cell. The box cases cover the frame with and
 * without a title, the shadow, the shaded fill, the divider and rule types, the blank line and the
 * types that draw nothing. The banner cases check that it draws once, ignores a second "on", and
 * that "off" puts back exactly the cells it covered.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "ui/banner.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_attributes;
using ui_test::row_text;

// Builds runs of frame bytes or filler for the expected rows.
std::string repeat(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

class Boxes : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Every cell a box touches, or leaves alone, shows against the 'x'.
    ui_test::fill_screen('x', 0x07);
  }
};

TEST_F(Boxes, PlainFrameWithoutTitle) {
  // The box runs from column 10 to 30 and row 3 to 6, so 19 cells lie between the side characters.
  // Columns 9 and 31 are read as well, to prove nothing is written outside the frame.
  ui::draw_box(ui::box_frame, 10, 3, 30, 6, 0x1F, "");
  EXPECT_EQ(row_text(3, 9, 31), "x\xDA" + repeat(19, '\xC4') + "\xBFx");
  EXPECT_EQ(row_text(4, 9, 31), "x\xB3" + repeat(19, ' ') + "\xB3x");
  EXPECT_EQ(row_text(5, 9, 31), "x\xB3" + repeat(19, ' ') + "\xB3x");
  EXPECT_EQ(row_text(6, 9, 31), "x\xC0" + repeat(19, '\xC4') + "\xD9x");
  // The row under the box stays 'x', so box_frame draws no shadow.
  EXPECT_EQ(row_text(7, 9, 31), repeat(23, 'x'));
  // The inside is filled in the box's attribute, not in the screen's 0x07.
  EXPECT_EQ(console::cell_at(20, 4).attr, 0x1F);
}

TEST_F(Boxes, TitleIsCentredOnADoubleTopRule) {
  // The 19 inner cells split as 6 rule bytes, the 7 cells of " Hello " and 6 more rule bytes. With
  // a title, the top rule uses a different byte than the untitled frame.
  ui::draw_box(ui::box_frame, 10, 3, 30, 6, 0x1F, "Hello");
  // left + (right - left) / 2 - length / 2 - 1 = 10 + 10 - 2 - 1 = 17
  EXPECT_EQ(row_text(3, 10, 30),
            "\xDA" + repeat(6, '\xCD') + " Hello " + repeat(6, '\xCD') + "\xBF");
  EXPECT_EQ(row_text(3, 17, 23), " Hello ");
  // The cursor is left on the title row, one column past the padded title (17 + 7 = 24).
  EXPECT_EQ(console::cursor_x(), 24);
  EXPECT_EQ(console::cursor_y(), 3);
}

TEST_F(Boxes, ShadowBoxLeavesShadowCellsInAttributeZero) {
  // The box spans columns 20 to 60 and rows 10 to 14. The shadow is two columns (61 and 62) from
  // row 11 down, plus row 15 from column 22 to 62 (41 cells). Row 10, column 63 and column 21 keep
  // their 'x'.
  ui::draw_box(ui::box_shadow, 20, 10, 60, 14, 0x1F, "");
  for (int y = 11; y <= 14; ++y) {
    EXPECT_EQ(row_text(y, 61, 62), "  ") << "row " << y;
    EXPECT_EQ(row_attributes(y, 61, 62), (std::vector<int>{0, 0})) << "row " << y;
    EXPECT_EQ(row_text(y, 63, 63), "x") << "row " << y;
  }
  EXPECT_EQ(row_text(10, 61, 62), "xx");
  EXPECT_EQ(row_text(15, 21, 63), "x" + repeat(41, ' ') + "x");
  EXPECT_EQ(row_attributes(15, 22, 62), std::vector<int>(41, 0));
  EXPECT_EQ(console::cell_at(21, 15).attr, 0x07);
  EXPECT_EQ(console::cell_at(40, 12).attr, 0x1F);
  // After drawing, the current attribute is the box's attribute.
  EXPECT_EQ(console::attribute(), 0x1F);
}

TEST_F(Boxes, ShadedFrameFillsTheInside) {
  // Rows 2 and 3 lie inside the frame from row 1 to 4, so both get the fill byte between the side
  // bars.
  ui::draw_box(ui::box_shaded, 1, 1, 5, 4, 0x70, "");
  EXPECT_EQ(row_text(2, 1, 5), "\xB3\xB1\xB1\xB1\xB3");
  EXPECT_EQ(row_text(3, 1, 5), "\xB3\xB1\xB1\xB1\xB3");
  EXPECT_EQ(row_text(2, 6, 7), "xx");  // no shadow
}

TEST_F(Boxes, Dividers) {
  // For a vertical divider, left and top give the column and first row, and bottom gives the last
  // row. Right is unused (0). It has a top joint, bars and a bottom joint, all in attr.
  ui::draw_box(ui::box_divider, 5, 2, 0, 5, 0x1E, "");
  EXPECT_EQ(row_text(2, 5, 5) + row_text(3, 5, 5) + row_text(4, 5, 5) + row_text(5, 5, 5),
            "\xC2\xB3\xB3\xC1");
  EXPECT_EQ(console::cell_at(5, 3).attr, 0x1E);
  // The double divider differs from the single one only in its top joint.
  ui::draw_box(ui::box_divider_double, 7, 2, 0, 4, 0x1E, "");
  EXPECT_EQ(row_text(2, 7, 7) + row_text(3, 7, 7) + row_text(4, 7, 7), "\xD1\xB3\xC1");

  // The horizontal dividers draw in the current attribute, not in attr.
  console::set_attribute(0x2A);
  // For a rule, left and right give the ends and top the row. Bottom is unused (0).
  ui::draw_box(ui::box_rule, 10, 8, 15, 0, 0x1E, "");
  EXPECT_EQ(row_text(8, 9, 16), "x\xC3\xC4\xC4\xC4\xC4\xB4x");
  EXPECT_EQ(console::cell_at(12, 8).attr, 0x2A);
  ui::draw_box(ui::box_double_rule, 10, 9, 15, 0, 0x1E, "");
  EXPECT_EQ(row_text(9, 9, 16), "x\xC6\xCD\xCD\xCD\xCD\xB5x");
}

TEST_F(Boxes, BlankLineAndUnknownTypes) {
  // Spaces are written from column 10 to 13 only. Column 14, the right value, keeps its 'x'.
  ui::draw_box(ui::box_blank_line, 10, 12, 14, 0, 0x1E, "");
  EXPECT_EQ(row_text(12, 9, 15), "x    xx");

  const auto before = ui_test::screen_cells();
  // Types 6, 7, 9, 15, 17 and -1 change no cell, even with a title.
  for (int type : {6, 7, 9, 15, 17, -1}) ui::draw_box(type, 10, 14, 20, 18, 0x1E, "T");
  EXPECT_TRUE(ui_test::same_cells(ui_test::screen_cells(), before));

  // With has_blank_line_box cleared in the active profile, the blank-line type also draws nothing.
  ui::ScreenProfile plomet;
  plomet.has_blank_line_box = false;
  use_profile(plomet);
  ui::draw_box(ui::box_blank_line, 10, 13, 14, 0, 0x1E, "");
  EXPECT_EQ(row_text(13, 9, 15), "xxxxxxx");
}

TEST_F(Boxes, BannerIsShownOnceAndPutsTheScreenBack) {
  const auto before = ui_test::screen_cells();
  ui::show_banner(0, 0x1F);  // off without a banner: nothing
  EXPECT_TRUE(ui_test::same_cells(ui_test::screen_cells(), before));
  EXPECT_EQ(ui::banner_shown, 0);

  // The banner frame runs from column 28 to 68 and row 6 to 12, and its shadow row 13 covers
  // columns 30 to 70.
  ui::show_banner(1, 0x1F);
  EXPECT_EQ(ui::banner_shown, 1);
  EXPECT_EQ(row_text(6, 28, 28), "\xDA");
  EXPECT_EQ(row_text(12, 68, 68), "\xD9");
  EXPECT_EQ(row_attributes(13, 30, 70), std::vector<int>(41, 0));  // shadow
  // Each line centred on column 48: column 48 - length / 2.
  for (int y = 8; y <= 10; ++y) {
    // Columns 29 to 67 are the inside of the frame on each text line.
    const std::string inside = row_text(y, 29, 67);
    const auto first = inside.find_first_not_of(' ');
    const auto last = inside.find_last_not_of(' ');
    ASSERT_NE(first, std::string::npos) << "row " << y;
    const int length = static_cast<int>(last - first + 1);
    // For example, a 10-character line must start at 48 - 5 = 43.
    EXPECT_EQ(29 + static_cast<int>(first), 48 - length / 2) << "row " << y;
  }
  EXPECT_NE(row_text(6, 29, 67).find("Bookkeeping Suite"), std::string::npos);
  const auto shown = ui_test::screen_cells();
  // A second "on" with another attribute leaves the screen as it was.
  ui::show_banner(1, 0x2F);  // second "on": nothing
  EXPECT_TRUE(ui_test::same_cells(ui_test::screen_cells(), shown));

  // "off" brings back the cells saved before the first banner and clears banner_shown.
  ui::show_banner(0, 0x1F);
  EXPECT_EQ(ui::banner_shown, 0);
  EXPECT_TRUE(ui_test::same_cells(ui_test::screen_cells(), before));
}

}  // namespace
