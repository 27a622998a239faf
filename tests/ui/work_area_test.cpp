/*
 * Tests the clearing of work areas and the drawing of column titles for each program's screen
 * profile. clear_work_area clears the rectangle in the profile's work_area, and clear_area clears
 * a band given directly. Both blank the cells in the current attribute or the band's own
 * attribute, and both must leave the console window at the full 96 by 25. draw_column_titles cuts
 * the message lines set by the ColumnTitles fixture to the widths in the profile's column_titles
 * and draws them in one row. A profile without titles draws nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "convert/convert_screen.h"
#include "program_profiles.h"
#include "statements/conti/conti_screen.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"
#include "ui/work_area.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_attributes;
using ui_test::row_text;
using ui_test::test_colour;

// Filling with 'x' lets expect_cleared tell a cleared cell from one that was left alone.
class WorkArea : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ui_test::fill_screen('x', 0x07);
  }
};

// A null area means clear_work_area is called with profile_area installed in the profile.
// Otherwise clear_area gets *area and profile_area stays default.
struct AreaCase {
  const char* program;
  const ui::WorkArea* area;  // nullptr: the profile's clear_work_area
  ui::WorkArea profile_area;
  int left, top, right, bottom;
  int attr;
};

// Every cell inside the rectangle blank in attr, every cell around it kept.
void expect_cleared(int left, int top, int right, int bottom, int attr) {
  // The 96 by 25 bounds match the screen size set by UiTest::SetUp. Outside cells are checked for
  // 'x' only, not for their attribute. ASSERT stops at the first wrong cell.
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 96; ++x) {
      const bool inside = x >= left && x <= right && y >= top && y <= bottom;
      const auto cell = console::cell_at(x, y);
      if (inside) {
        ASSERT_EQ(cell.ch, ' ') << x << "," << y;
        ASSERT_EQ(cell.attr, attr) << x << "," << y;
      } else {
        ASSERT_EQ(cell.ch, 'x') << x << "," << y;
      }
    }
  }
}

// Every case clears with 0x1E current. Convert's second band comes out in 0x60, so that band
// carries its own attribute.
TEST_F(WorkArea, EachProgramClearsItsRectangleAndRestoresTheFullWindow) {
  const AreaCase cases[] = {
      {"common (Lumbra)", nullptr, ui::kStandardWorkArea, 1, 5, 96, 20, 0x1E},
      {"Fespo", nullptr, program_profiles::profile_named("fespo")->screen.work_area, 2, 6, 95, 23, 0x1E},
      {"Convert", nullptr, program_profiles::profile_named("convert")->screen.work_area, 2, 7, 95, 18, 0x1E},
      {"conti's second band", &statements::kContiPromptBand, {}, 1, 22, 96, 23, 0x1E},
      {"Convert's second band", &convert::kConvertLowerBand, {}, 2, 20, 95, 23, 0x60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    // A TEST_F runs SetUp only once, so it is called again here to refill the screen and reset the
    // profile before each case.
    SetUp();
    ui::ScreenProfile p;
    p.work_area = c.profile_area;
    use_profile(p);
    console::set_attribute(0x1E);
    if (c.area) {
      ui::clear_area(*c.area);
    } else {
      ui::clear_work_area();
    }
    expect_cleared(c.left, c.top, c.right, c.bottom, c.attr);
    const auto info = console::console_info();
    EXPECT_EQ(info.window_left, 1);
    EXPECT_EQ(info.window_top, 1);
    EXPECT_EQ(info.window_right, 96);
    EXPECT_EQ(info.window_bottom, 25);
  }
}

class ColumnTitles : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    set_message(20, "Date");
    set_message(21, "Number");
    set_message(22, "Debit account");
    set_message(23, "Credit account");
    set_message(24, "Description of the entry");
    set_message(25, "Document");
    set_message(26, "Amount in home currency");
    set_message(27, "Currency amount");
    set_message(28, "(not a column)");
    set_message(29, "VAT code");
  }
};

struct TitlesCase {
  const char* program;
  const ui::ColumnTitles* titles;
  int x, y, attr;
  std::string text;
};

// Attributes built with test_colour show which colour index each program uses; Convert's 0x43 is a
// literal attribute. Each case starts a fresh blank console and checks that the row is blank on
// both sides of the titles. Every program cuts "VAT code" to "VAT c".
TEST_F(ColumnTitles, EachProgramCutsAndFormatsItsColumns) {
  const TitlesCase cases[] = {
      {"Plomet", program_profiles::profile_named("plomet")->screen.column_titles, 2, 5, test_colour(987),
       "Date   Number Debit  Cred. Description of Document Amount in  Currency a VAT c"},
      {"Fespo", program_profiles::profile_named("fespo")->screen.column_titles, 2, 5, test_colour(981),
       "Date   Number Debit  Credit Description of the entr          Document "
       "Amount in h VAT c"},
      {"Lumbra", program_profiles::profile_named("lumbra")->screen.column_titles, 1, 4, test_colour(981),
       "Date   Number  Debit   Credit  Description of the entr           Document "
       "     Amount in h VAT c"},
      {"Convert", program_profiles::profile_named("convert")->screen.column_titles, 2, 5, 0x43,
       "Date   Number Debit  Credit Description of the entr           Document      "
       " Amount in h VAT c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    ui_test::start_console("");
    ui::ScreenProfile p;
    p.column_titles = c.titles;
    use_profile(p);
    ui::draw_column_titles();
    // end is the inclusive last column: x = 2 with 76 characters gives 77.
    const int end = c.x + static_cast<int>(c.text.size()) - 1;
    EXPECT_EQ(row_text(c.y, c.x, end), c.text);
    EXPECT_EQ(row_text(c.y, 1, c.x - 1), std::string(static_cast<std::size_t>(c.x - 1), ' '));
    EXPECT_EQ(row_text(c.y, end + 1, 96), std::string(static_cast<std::size_t>(96 - end), ' '));
    EXPECT_EQ(row_attributes(c.y, c.x, end), std::vector<int>(c.text.size(), c.attr));
  }
}

// The default profile from SetUp has no column_titles, so rows 4 and 5, where the programs draw
// their titles, stay blank.
TEST_F(ColumnTitles, AProgramWithoutTitlesDrawsNothing) {
  ui::draw_column_titles();
  EXPECT_EQ(row_text(5), std::string(96, ' '));
  EXPECT_EQ(row_text(4), std::string(96, ' '));
}

}  // namespace
