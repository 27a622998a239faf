// The progress bar keeps its state for the whole run, and a failed set-up
// is final: the failure cases run in child processes of their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "console/screen.h"
#include "ui/box.h"
#include "ui/progress_bar.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_attributes;
using ui_test::row_text;

constexpr int kAttr = 0x2F;   // set-up
constexpr int kPaint = 0x5F;  // updates

class ProgressBar : public ui_test::UiTest {};

TEST_F(ProgressBar, SetUpDrawsTheBoxMarksCaptionAndEmptyTrack) {
  ASSERT_EQ(ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, kAttr, "Rebuild", "Working", 1, 113, 0),
            0);
  // middle column 10 + (60 - 2) / 2 = 39, bar row 16 - 6 / 2 = 13
  EXPECT_NE(row_text(10, 10, 70).find(" Rebuild "), std::string::npos);
  EXPECT_EQ(row_text(12, 12, 13), "0%");
  EXPECT_EQ(row_text(12, 39, 41), "50%");
  EXPECT_EQ(row_text(12, 65, 68), "100%");
  EXPECT_EQ(row_text(15, 36, 42), "Working");  // centred on column 39
  EXPECT_EQ(row_attributes(13, 13, 67), std::vector<int>(55, 0x10));
  EXPECT_EQ(row_attributes(13, 12, 12), std::vector<int>{kAttr});
  EXPECT_EQ(row_attributes(13, 68, 68), std::vector<int>{kAttr});
}

TEST_F(ProgressBar, UpdatesPaintUpToTheValueAndStayInsideTheBox) {
  // 56 track cells for a range of 112: one cell every two values.
  ASSERT_EQ(ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, kAttr, "Rebuild", "", 1, 113, 0), 0);
  const auto step = [](long v) {
    return ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, kPaint, "Rebuild", "", 1, 113, v);
  };
  EXPECT_EQ(step(1), 0);
  EXPECT_EQ(console::cell_at(12, 13).attr, kPaint);
  EXPECT_EQ(console::cell_at(13, 13).attr, 0x10);
  EXPECT_EQ(step(2), 0);
  EXPECT_EQ(console::cell_at(13, 13).attr, 0x10);  // still on the first cell
  EXPECT_EQ(step(3), 0);
  EXPECT_EQ(console::cell_at(13, 13).attr, kPaint);
  for (long v = 4; v <= 113; ++v) step(v);
  EXPECT_EQ(row_attributes(13, 12, 68), std::vector<int>(57, kPaint));
  EXPECT_EQ(row_attributes(13, 69, 69), std::vector<int>{kAttr});
  EXPECT_EQ(row_text(13, 70, 70), "\xB3");
}

TEST_F(ProgressBar, ASmallRangeSpreadsOverTheWholeTrack) {
  ASSERT_EQ(ui::progress_bar(ui::box_frame, 10, 10, 70, 16, kAttr, "", "", 0, 10, 0), 0);
  for (long v = 1; v <= 10; ++v)
    ASSERT_EQ(ui::progress_bar(ui::box_frame, 10, 10, 70, 16, kPaint, "", "", 0, 10, v), 0);
  // value 1 is cell 5 (column 17), value 10 cell 56 (column 68)
  EXPECT_EQ(row_attributes(13, 13, 16), std::vector<int>(4, 0x10));
  EXPECT_EQ(console::cell_at(17, 13).attr, kPaint);
  EXPECT_EQ(console::cell_at(68, 13).attr, kPaint);
  EXPECT_EQ(console::cell_at(69, 13).attr, kAttr);
}

TEST_F(ProgressBar, CaptionIsLeftOutWhenTheBoxIsLow) {
  ASSERT_EQ(ui::progress_bar(ui::box_frame, 10, 10, 70, 13, kAttr, "", "Working", 0, 10, 0), 0);
  EXPECT_EQ(row_text(12).find("Working"), std::string::npos);
  EXPECT_EQ(row_text(11).find("Working"), std::string::npos);
}

struct FailureCase {
  const char* name;
  int left, top, right, bottom;
  const char* title;
  long min, max;
};

// In a child: the set-up fails and draws nothing, and every later call,
// also a set-up that would fit, returns -1.
[[noreturn]] void fail_then_stay_failed(const FailureCase& c) {
  ui_test::start_console("");
  const auto before = ui_test::screen_cells();
  bool ok = ui::progress_bar(ui::box_shadow, c.left, c.top, c.right, c.bottom, kAttr, c.title, "",
                             c.min, c.max, 0) == -1;
  ok = ok && ui_test::same_cells(ui_test::screen_cells(), before);
  ok = ok && ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, kAttr, "", "", 0, 10, 5) == -1;
  ok = ok && ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, kAttr, "", "", 0, 10, 0) == -1;
  ok = ok && ui_test::same_cells(ui_test::screen_cells(), before);
  std::_Exit(ok ? 0 : 1);
}

TEST(ProgressBarFailure, SetUpFailuresAreFinal) {
  const FailureCase cases[] = {
      {"min equals max", 10, 10, 70, 16, "Rebuild", 5, 5},
      {"too narrow for the title", 10, 10, 22, 16, "Rebuild", 0, 10},  // 12 < 7 + 6
      {"too low", 10, 10, 70, 12, "", 0, 10},
  };
  for (const auto& c : cases)
    EXPECT_EXIT(fail_then_stay_failed(c), ::testing::ExitedWithCode(0), "") << c.name;
}

}  // namespace
