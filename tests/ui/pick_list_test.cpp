#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "ui/box.h"
#include "ui/pick_list.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_attributes;
using ui_test::row_text;
using ui_test::Snapshot;
using ui_test::SnapshotConsole;

constexpr int kLeft = 20, kTop = 5, kAttr = 0x1E;
constexpr int kInverse = 0x61;        // (~0x1E) & 0x7F
constexpr int kHotNormal = 0x1F;      // (0x1E | 0x0F) & 0x7F
constexpr int kHotInverse = 0x6F;     // (0x61 | 0x0F) & 0x7F

const char* const kOrder[] = {"Order", "&Ascending", "~", "&Descending", "&None"};

// The entries drawn in inverse colours (the blank before the label).
std::vector<int> highlighted(const Snapshot& shot, int n) {
  std::vector<int> entries;
  for (int i = 1; i < n; ++i)
    if (shot.attr(kLeft + 1, kTop + i) == kInverse) entries.push_back(i);
  return entries;
}

class PickList : public ui_test::UiTest {};

TEST_F(PickList, DrawsTheBoxEntriesSeparatorAndHotkeys) {
  SnapshotConsole screen("<Screen> <Enter>");
  EXPECT_EQ(ui::pick_list(ui::box_shadow, kLeft, kTop, kAttr, 5, 1, kOrder), 1);
  const Snapshot shot = screen.snapshots().at(0);
  // w = 11 ("&Descending"): the box runs from column 20 to 35, rows 5 to 10.
  EXPECT_EQ(shot.row(5, 20, 35), "\xDA\xCD\xCD\xCD Order \xCD\xCD\xCD\xCD\xBF");
  EXPECT_EQ(shot.row(6, 20, 35), "\xB3 Ascending    \xB3");
  EXPECT_EQ(shot.row(7, 20, 35), "\xB3" + std::string(14, '\xC4') + "\xB3");
  EXPECT_EQ(shot.row(8, 20, 35), "\xB3 Descending   \xB3");
  EXPECT_EQ(shot.row(9, 20, 35), "\xB3 None         \xB3");
  EXPECT_EQ(shot.row(10, 20, 35), "\xC0" + std::string(14, '\xC4') + "\xD9");
  // Entry 1 highlighted over w + 2 columns, its hotkey bright.
  EXPECT_EQ(shot.attr(22, 6), kHotInverse);
  for (int x = 23; x <= 33; ++x) EXPECT_EQ(shot.attr(x, 6), kInverse) << x;
  EXPECT_EQ(shot.attr(34, 6), kAttr);
  EXPECT_EQ(shot.attr(22, 8), kHotNormal);
  EXPECT_EQ(shot.attr(23, 8), kAttr & 0x7F);
  // The cursor waits at column left + 2 of the current entry.
  EXPECT_EQ(console::cursor_x(), 22);
  EXPECT_EQ(console::cursor_y(), 6);
}

// A title as wide as the widest entry, or wider, keeps a rule between it
// and each corner: the box grows for it, of either parity.
TEST_F(PickList, ATitleWiderThanItsEntriesStaysInsideTheRules) {
  struct Case {
    const char* title;
    const char* top_row;  // from column 20 to the right corner
  };
  const Case cases[] = {
      {"Balance report (code)", "\xDA\xCD Balance report (code) \xCD\xBF"},
      {"Balance report codes", "\xDA\xCD Balance report codes \xCD\xCD\xBF"},
      {"Seven c", "\xDA\xCD Seven c \xCD\xBF"},
  };
  for (const Case& c : cases) {
    const char* const texts[] = {c.title, "&Year", "&Period"};
    SnapshotConsole screen("<Screen> <Esc>");
    EXPECT_EQ(ui::pick_list(ui::box_frame, kLeft, kTop, kAttr, 3, 1, texts), -1);
    const std::string top(c.top_row);
    const int right = kLeft + static_cast<int>(top.size()) - 1;
    const Snapshot shot = screen.snapshots().at(0);
    EXPECT_EQ(shot.row(kTop, kLeft, right), top) << c.title;
    EXPECT_EQ(shot.row(kTop + 3, kLeft, right), "\xC0" + std::string(top.size() - 2, '\xC4') + "\xD9") << c.title;
  }
}

TEST_F(PickList, SeparatorIsPassedBothWays) {
  SnapshotConsole screen("<Down> <Screen> <Up> <Screen> <Enter>");
  EXPECT_EQ(ui::pick_list(ui::box_shadow, kLeft, kTop, kAttr, 5, 1, kOrder), 1);
  const auto shots = screen.snapshots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(highlighted(shots[0], 5), std::vector<int>{3});  // Down from 1 lands on 3
  EXPECT_EQ(highlighted(shots[1], 5), std::vector<int>{1});  // Up from 3 lands on 1
  EXPECT_EQ(shots[1].row(7, 21, 34), std::string(14, '\xC4'));
}

struct MoveCase {
  const char* script;
  int sel;
  int result;
};

TEST_F(PickList, MovesWrapAndEnds) {
  const MoveCase cases[] = {
      {"<Up> <Enter>", 1, 4},           // above the first: the last
      {"<Down> <Enter>", 4, 1},         // below the last: the first
      {"<Space> <Enter>", 1, 3},        // Space moves down
      {"<Down> <Down> <Enter>", 1, 4},
      {"<Esc>", 3, -1},
      {"<Left>", 3, -1},
      {"<Right>", 3, -1},
      {"<PgDn> <Home> <Ctrl-End> <Enter>", 3, 3},  // other extended keys do nothing
  };
  for (const auto& c : cases) {
    SnapshotConsole screen(c.script);
    EXPECT_EQ(ui::pick_list(ui::box_shadow, kLeft, kTop, kAttr, 5, c.sel, kOrder), c.result)
        << c.script;
    EXPECT_EQ(console::bell_count(), 0) << c.script;
  }
}

TEST_F(PickList, FirstMatchingHotkeyChoosesAtOnce) {
  const char* const texts[] = {"Output", "&Print", "&Preview", "&Close"};
  for (const char* script : {"\"p\"", "\"P\""}) {
    SnapshotConsole screen(script);
    EXPECT_EQ(ui::pick_list(ui::box_frame, kLeft, kTop, kAttr, 4, 3, texts), 1) << script;
    // The old entry is drawn normal again, the chosen one highlighted.
    EXPECT_EQ(console::cell_at(kLeft + 1, kTop + 1).attr, kInverse);
    EXPECT_EQ(console::cell_at(kLeft + 1, kTop + 3).attr, kAttr);
  }
  SnapshotConsole screen("\"c\"");
  EXPECT_EQ(ui::pick_list(ui::box_frame, kLeft, kTop, kAttr, 4, 1, texts), 3);
}

TEST_F(PickList, FunctionKeyIsSilentAndALetterWithoutHotkeyRings) {
  SnapshotConsole screen("<F1> <Screen> \"x\" <Screen> <Enter>");
  EXPECT_EQ(ui::pick_list(ui::box_shadow, kLeft, kTop, kAttr, 5, 3, kOrder), 3);
  const auto shots = screen.snapshots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].bells, 0);
  EXPECT_EQ(highlighted(shots[0], 5), std::vector<int>{3});
  EXPECT_EQ(shots[1].bells, 1);
  EXPECT_EQ(highlighted(shots[1], 5), std::vector<int>{3});
}

TEST_F(PickList, EntriesFromMessageLines) {
  set_message(59, "Sort order");
  set_message(60, "&Up");
  set_message(61, "&Down");
  SnapshotConsole screen("\"d\"");
  EXPECT_EQ(ui::pick_list_from_lines(ui::box_shadow, 25, 10, kAttr, 3, 1, 59), 2);
  EXPECT_NE(row_text(10, 25, 40).find(" Sort order "), std::string::npos);
}

TEST_F(PickList, HotLabelPrintsItsMarkedCharacterBright) {
  console::go_to(1, 1);
  console::set_attribute(0x9E);  // blink on: the label drops it after the '&'
  EXPECT_EQ(ui::print_hot_label("E&xit", 0x9E), 'X');
  EXPECT_EQ(row_text(1, 1, 5), "Exit ");
  EXPECT_EQ(row_attributes(1, 1, 4), (std::vector<int>{0x9E, 0x1F, 0x1E, 0x1E}));
  console::go_to(1, 2);
  EXPECT_EQ(ui::print_hot_label("Plain", 0x1E), 0);
  EXPECT_EQ(row_text(2, 1, 5), "Plain");
}

}  // namespace
