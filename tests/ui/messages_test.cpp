/*
 * Tests show_message, status_line and warn_message, which write to row 25 or to the row given by
 * screen_height. SetUp installs a bell hook that saves row 25, its attributes and the number of
 * pauses at the moment the bell rings, so the message can be seen before it is blanked. It also
 * fills rows 1, 24 and 25 with marker characters, so that any wrap, scroll or blanking beyond its
 * span shows. Tests switch behaviour through use_profile with a ScreenProfile: the pause length,
 * the status-line width or row, and the warn variant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "program_profiles.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_attributes;
using ui_test::row_text;
using ui_test::test_colour;

// Row 25 (and whatever else a test wants) as it stood when the bell rang.
struct AtBell {
  std::string row;
  std::vector<int> attrs;
  // The number of pauses recorded before the bell, so the test can tell the bell came before the
  // pause.
  int pauses_before = 0;
};

class Messages : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The first hook runs at each bell; the other two hooks are left empty.
    ui_test::start_console("", ui_test::ConsoleHooks{
                                   [this] {
                                     at_bell_.row = row_text(25);
                                     at_bell_.attrs = row_attributes(25, 1, 96);
                                     at_bell_.pauses_before =
                                         static_cast<int>(console::recorded_pauses().size());
                                   },
                                   {},
                                   {}});
    // Marks on rows 1 and 24 so that any wrap or scroll shows.
    for (int y : {1, 24}) ui::print_at(1, y, 0x07, "%s", std::string(95, 'y').c_str());
    // Columns 1-95 of row 25 get 'x' and column 96 stays blank, so every cell a message writes or
    // blanks can be told apart.
    ui::print_at(1, 25, 0x07, "%s", std::string(95, 'x').c_str());
  }
  AtBell at_bell_;
};

TEST_F(Messages, ShowMessageShowsRingsPausesAndBlanks) {
  ui::show_message("Disk full");
  EXPECT_EQ(console::bell_count(), 1);
  // At the bell the message fills 31 columns from column 41, padded with blanks, all in attribute
  // 0x40.
  EXPECT_EQ(at_bell_.row.substr(40, 31), "Disk full" + std::string(22, ' '));
  EXPECT_EQ(std::vector<int>(at_bell_.attrs.begin() + 40, at_bell_.attrs.begin() + 71),
            std::vector<int>(31, 0x40));
  EXPECT_EQ(at_bell_.pauses_before, 0);  // the pause comes after the bell
  // One pause of 3 follows the bell, and then columns 41-78 are blanked in attribute 2. Columns
  // 79-80 and 1-40 keep their 'x', and the attribute is left at 2.
  EXPECT_EQ(console::recorded_pauses(), std::vector<int>{3});
  EXPECT_EQ(row_text(25, 41, 78), std::string(38, ' '));
  EXPECT_EQ(row_attributes(25, 41, 78), std::vector<int>(38, 2));
  EXPECT_EQ(row_text(25, 79, 80), "xx");
  EXPECT_EQ(row_text(25, 1, 40), std::string(40, 'x'));
  EXPECT_EQ(console::attribute(), 2);
}

TEST_F(Messages, EmptyMessageDoesNothing) {
  const auto before = ui_test::screen_cells();
  // An empty string and a null pointer are both no-ops: no bell, no pause and an unchanged screen.
  ui::show_message("");
  ui::show_message(nullptr);
  EXPECT_EQ(console::bell_count(), 0);
  EXPECT_TRUE(console::recorded_pauses().empty());
  EXPECT_TRUE(ui_test::same_cells(ui_test::screen_cells(), before));
}

TEST_F(Messages, PlometBlanksRightAfterTheBell) {
  ui::ScreenProfile plomet;
  // With a pause length of 0 the bell still rings, but no pause is recorded and the blanking
  // follows it at once.
  plomet.message_pause_seconds = 0;
  use_profile(plomet);
  ui::show_message("No printer");
  EXPECT_EQ(console::bell_count(), 1);
  EXPECT_EQ(at_bell_.row.substr(40, 10), "No printer");
  EXPECT_TRUE(console::recorded_pauses().empty());
  EXPECT_EQ(row_text(25, 41, 78), std::string(38, ' '));
}

TEST_F(Messages, LongMessagesRunOnAndOnlyThirtyEightColumnsAreBlanked) {
  const std::string forty = "0123456789012345678901234567890123456789";
  ui::show_message(forty.c_str());
  // Forty characters from column 41 reach column 80. Only columns 41-78 are blanked afterwards, so
  // the last two characters, "89", stay.
  EXPECT_EQ(at_bell_.row.substr(40, 40), forty);
  EXPECT_EQ(row_text(25, 79, 80), "89");
}

TEST_F(Messages, TextPastTheRightEdgeIsCutNeverWrappedOrScrolled) {
  const std::string seventy(70, 'M');
  // Seventy characters from column 41 stop at column 96, so 56 are shown. Rows 1 and 24 keep their
  // marks, which shows no scroll or wrap happened.
  ui::show_message(seventy.c_str());
  EXPECT_EQ(at_bell_.row.substr(40, 56), std::string(56, 'M'));
  EXPECT_EQ(row_text(24), std::string(95, 'y') + " ");  // not scrolled up
  EXPECT_EQ(row_text(1), std::string(95, 'y') + " ");
  EXPECT_EQ(row_text(25, 81, 96), std::string(16, 'M'));  // beyond the blanking
}

TEST_F(Messages, StatusLinePromptsAndClears) {
  set_message(13, "Choose an item");
  // Message 13 is padded to 40 columns in colour 1022, column 41 keeps its 'x', and the attribute
  // is left at colour 1010.
  ui::status_line(13);
  EXPECT_EQ(row_text(25, 1, 41), "Choose an item" + std::string(26, ' ') + "x");
  EXPECT_EQ(row_attributes(25, 1, 40), std::vector<int>(40, test_colour(1022)));
  EXPECT_EQ(console::attribute(), test_colour(1010));

  console::go_to(30, 10);
  // Line -1 blanks the 40 columns in colour 1010 and leaves the cursor at column 1 of row 25,
  // wherever it stood before.
  ui::status_line(-1);
  EXPECT_EQ(row_text(25, 1, 41), std::string(40, ' ') + "x");
  EXPECT_EQ(row_attributes(25, 1, 40), std::vector<int>(40, test_colour(1010)));
  EXPECT_EQ(console::cursor_x(), 1);
  EXPECT_EQ(console::cursor_y(), 25);
}

TEST_F(Messages, StatusLineVariants) {
  set_message(13, "Choose an item");
  ui::ScreenProfile fespo;
  fespo.status_line_width = ui::kNarrowStatusLineWidth;
  use_profile(fespo);
  ui::status_line(13);
  // With the narrow width the padding stops before column 40, which keeps its 'x'.
  EXPECT_EQ(row_text(25, 39, 40), " x");

  ui::ScreenProfile tresk;
  tresk.status_line_on_row_h = true;
  use_profile(tresk);
  // status_line_on_row_h puts the line on the row given by screen_height, here row 20, instead of
  // row 25.
  ui::screen_height = 20;
  ui::status_line(13);
  EXPECT_EQ(row_text(20, 1, 14), "Choose an item");
}

// line is the message line warn_message shows, and shown_attr is its attribute at the bell. pauses
// lists the pauses expected, and cleared_attr is used both for the blanked cells and for the
// attribute left set.
struct WarnCase {
  const char* program;
  const ui::WarnVariant* variant;
  int line;
  int shown_attr;
  std::vector<int> pauses;
  int cleared_attr;
};

TEST_F(Messages, WarnMessageVariants) {
  set_message(16, "No such item in this program");
  set_message(32, "Not available in this program");
  const WarnCase cases[] = {
      {"Dazezid", program_profiles::profile_named("dazezid")->screen.warn, 16, test_colour(1022), {}, test_colour(1022)},
      {"Fespo", program_profiles::profile_named("fespo")->screen.warn, 32, test_colour(983), {2}, test_colour(1010)},
      {"Convert", program_profiles::profile_named("convert")->screen.warn, 32, 0x40, {2}, 0x02},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    // A fresh console for each case; this hook saves only the text of row 25.
    ui_test::start_console("", ui_test::ConsoleHooks{[this] { at_bell_.row = row_text(25); }, {}, {}});
    ui::print_at(1, 25, 0x07, "%s", std::string(95, 'x').c_str());
    ui::ScreenProfile p;
    p.warn = c.variant;
    use_profile(p);
    // The expected text is read back from the message table, so it matches whatever the profile's
    // line holds.
    const std::string text = ui::message_table().lines[static_cast<std::size_t>(c.line)].data();

    ui::warn_message();
    EXPECT_EQ(at_bell_.row.substr(0, text.size()), text);
    EXPECT_EQ(console::bell_count(), 1);
    EXPECT_EQ(console::recorded_pauses(), c.pauses);
    // Only columns 1-20 are blanked after the warning.
    EXPECT_EQ(row_text(25, 1, 20), std::string(20, ' '));
    EXPECT_EQ(row_attributes(25, 1, 20), std::vector<int>(20, c.cleared_attr));
    EXPECT_EQ(console::attribute(), c.cleared_attr);
    // What lay beyond column 20 stays until the row is drawn again.
    EXPECT_EQ(row_text(25, 21, static_cast<int>(text.size())), text.substr(20));
    // Column 21 keeps the attribute the warning was shown in, not the cleared one.
    EXPECT_EQ(console::cell_at(21, 25).attr, c.shown_attr);
  }
}

TEST_F(Messages, WarnMessageDoesNothingWithoutAVariant) {
  set_message(32, "Not available here");
  const auto before = ui_test::screen_cells();
  // The default profile has no warn variant, so no bell rings and the screen stays as it was.
  ui::warn_message();
  EXPECT_EQ(console::bell_count(), 0);
  EXPECT_TRUE(ui_test::same_cells(ui_test::screen_cells(), before));
}

}  // namespace
