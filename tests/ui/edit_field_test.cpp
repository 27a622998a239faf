/*
 * Table-driven tests of ui::edit_field and ui::edit_secret_field, with the global edit_buffer
 * serving as both the preset going in and the text coming out. In the masks, '#' takes digits and
 * right-aligns them, '.' fixes the decimal column, '<' takes text and '-' also takes '-', aligned
 * left. Each case presets the buffer, plays its key script, and checks the ending key, the buffer,
 * the field row, the bell count and the row at each <Screen> snapshot. Further tests cover the
 * note shown for an overlong preset and the insert indicator on row 24. They also cover the edit
 * attribute, the hiding done by the secret field, and the 79-character bound on edit_buffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/help.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_text;
using ui_test::SnapshotConsole;

constexpr int kRow = 12;

// One edit scenario. In snapshots, unfilled places of the field read as '/'.
struct EditCase {
  const char* name;
  // from_buffer shows the preset for editing. recall_on_enter starts empty and brings the preset
  // back on Enter. empty never recalls, but Right still accepts the old value.
  ui::EditStart start;
  std::string mask;
  std::string preset;  // edit_buffer at the call
  std::string script;
  int key;              // the key that ended the edit
  std::string buffer;   // edit_buffer afterwards
  std::string row;      // the field's row from column x afterwards
  // Each rejected key rings the bell once, so this counts the refusals in the script.
  int bells = 0;
  // The row from column x (or from shot_from) at each <Screen> of the script.
  std::vector<std::string> shots = {};
  int x = 10;
  int shot_from = 0;  // 0: column x
};

using enum ui::EditStart;

// 79 is the most edit_buffer holds, so these masks are the widest the field can fill.
const std::string k79(79, '<');
const std::string k77(77, '#');

// A worked example: mask "##.##" has two whole places, so typing "1234.5" rings for '3' and '4'
// and leaves "12.5". Number fields right-align, so "12.5" in an 11-place mask shows seven leading
// spaces. A recalled or preset number is cut to the mask: "12.507" becomes "12.50". A value with
// too many whole digits is not offered, and one bell rings.
const EditCase kCases[] = {
    // Recall and acceptance of the old value.
    {"recall_on_enter: Enter recalls, Enter again accepts", recall_on_enter, "######", "123",
     "<Screen> <Enter> <Screen> <Enter>", 13, "123", "   123", 0, {"//////", "123///"}},
    {"recall_on_enter: the recalled value goes on being edited", recall_on_enter, "######", "123",
     "<Enter> \"4\" <Enter>", 13, "1234", "  1234"},
    {"recall_on_enter: Right at once accepts the old value", recall_on_enter, "######", "123", "<Right>", 0x4D00,
     "123", "   123"},
    {"empty: no recall on Enter", empty, "##", "5", "<Screen> <Enter>", 13, "", "  ", 0, {"//"}},
    {"empty: Right still accepts the old value", empty, "##", "5", "<Right>", 0x4D00, "5", " 5"},
    {"recall_on_enter with an empty old value: Enter ends", recall_on_enter, "####", "", "<Enter>", 13, "", "    "},
    {"typing replaces the old value", recall_on_enter, "<<<<<<", "old", "\"new\" <Enter>", 13, "new",
     "new   "},

    // Number fields and the '.' alignment.
    {"12.5 in eight '#', '.', two '#'", empty, "########.##", "", "\"12.5\" <Screen> <Enter>", 13,
     "12.5", "       12.5", 0, {"      12.5/"}},
    {"whole digits stop at the mask's '.' column", empty, "##.##", "",
     "\"1234.5\" <Screen> <Enter>", 13, "12.5", " 12.5", 2, {"12.5/"}},
    {"decimals stop at the mask's", empty, "########.##", "", "\"1.239\" <Enter>", 13, "1.23",
     "       1.23", 1},
    {"a second '.' beyond the decimals rings", empty, "####.##", "", "\"1.23.\" <Enter>", 13, "1.23",
     "   1.23", 1},
    {"a second '.' aligns again from the cursor", empty, "####.##", "",
     "\"12.3\" <Home> <Right> \".\" <Enter>", 13, "1.", "     1."},
    {"letter in a '#' field rings", empty, "#####", "", "\"1a2\" <Enter>", 13, "12", "   12", 1},
    {"'-' in a '#' field rings", empty, "#####", "", "\"-1\" <Enter>", 13, "1", "    1", 1},
    {"'-' in a '-' field is taken, shown left-aligned", empty, "-----", "", "\"-1-2\" <Enter>", 13,
     "-1-2", "-1-2 "},
    {"'.' in a number mask without '.' rings and stops Del", empty, "#####", "",
     "\"1.2\" <Home> <Del> <Enter>", 13, "12", "   12", 2},
    {"Del after a '.' rings", empty, "####.##", "", "\"1.5\" <Home> <Del> <Enter>", 13, "1.5",
     "    1.5", 1},
    {"a full number field rings", empty, "###", "", "\"1234\" <Enter>", 13, "123", "123", 1},
    {"number fields overwrite, also in insert mode", empty, "#####", "",
     "\"123\" <Home> \"9\" <Enter>", 13, "923", "  923"},
    {"a 79-place mask: 77 whole digits, its '.' and one decimal", empty, k77 + ".#", "",
     "\"" + std::string(78, '1') + ".5\" <Enter>", 13, std::string(77, '1') + ".5",
     std::string(77, '1') + ".5", 1},

    // A number keeps to its mask on every way into the field, and what
    // the field shows is what Enter takes.
    {"a recalled amount takes no third decimal", recall_on_enter, "##############.##", "12.50",
     "<Enter> \"7\" <Enter>", 13, "12.50", "            12.50", 1},
    {"a recalled 0.00 takes no third decimal", recall_on_enter, "##############.##", "0.00",
     "<Enter> \"4\" <Enter>", 13, "0.00", "             0.00", 1},
    {"a preset's surplus decimals are cut", from_buffer, "####.##", "12.507", "<Screen> <Enter>", 13,
     "12.50", "  12.50", 0, {"12.50//"}},
    {"an old value with too many whole digits is not offered", recall_on_enter, "###.######", "1234567890.5",
     "<Enter> <Screen> <Enter>", 13, "", "          ", 1, {"//////////"}},
    {"Right accepts the old value cut to the mask", recall_on_enter, "####.##", "1.239", "<Right>", 0x4D00, "1.23",
     "   1.23"},
    {"a '.' taken out must not join too many whole digits (Backspace)", empty, "###.##", "",
     "\"12.34\" <Left> <Left> <Bksp> <Enter>", 13, "12.34", " 12.34", 1},
    {"a '.' taken out must not join too many whole digits (Del)", from_buffer, "###.##", "12.34",
     "<Home> <Right> <Right> <Del> <Enter>", 13, "12.34", " 12.34", 1},
    {"a digit over the '.' must not make too many whole digits", from_buffer, "###.##", "12.34",
     "<Home> <Right> <Right> \"5\" <Enter>", 13, "12.34", " 12.34", 1},
    {"a '.' taken out where the digits fit", from_buffer, "####.##", "12.3", "<Home> <Right> <Right> <Del> <Enter>",
     13, "123", "    123"},

    // Text fields.
    {"a full text field rings, also in insert mode", empty, "<<<<", "",
     "\"abcdef\" <Home> \"x\" <Enter>", 13, "abcd", "abcd", 3},
    {"insert mode inserts at the cursor", empty, "<<<<<<", "", "\"abd\" <Left> \"c\" <Enter>", 13,
     "abcd", "abcd  "},
    {"overwrite mode replaces under the cursor", empty, "<<<<<<", "",
     "\"abd\" <Ins> <Left> \"c\" <Enter>", 13, "abc", "abc   "},
    {"a 79-character field takes 79", empty, k79, "", "\"" + std::string(80, 'w') + "\" <Enter>",
     13, std::string(79, 'w'), std::string(79, 'w'), 1},
    {"Esc leaves the typed text in edit_buffer", recall_on_enter, "<<<<<<", "old", "\"ab\" <Esc>", 27, "ab",
     "ab    "},
    {"characters above 127 are text", empty, "<<<<", "", "\"\xC3\xA9t\xC3\xA9\" <Enter>", 13,
     "\x82t\x82", "\x82t\x82 "},
    {"control keys are no text", empty, "<<<<", "", "<Ctrl-A> <Ctrl-J> <Enter>", 13,
     "", "    ", 2},

    // Cursor keys.
    {"Home and End", empty, "<<<<<<", "", "\"abc\" <Home> \"x\" <End> \"y\" <Enter>", 13, "xabcy",
     "xabcy "},
    {"Left at the start ends", empty, "<<<<", "", "\"a\" <Left> <Left>", 0x4B00, "a", "a   "},
    {"Right inside the text moves", empty, "<<<<", "", "\"ab\" <Home> <Right> \"x\" <Enter>", 13,
     "axb", "axb "},
    {"Right at the end of the text rings", empty, "<<<<", "", "\"ab\" <Right> <Enter>", 13, "ab",
     "ab  ", 1},
    {"Right at the field width ends", empty, "<<", "", "\"ab\" <Right>", 0x4D00, "ab", "ab"},
    {"PgUp and Alt keys ring", empty, "<<<<", "", "\"a\" <PgUp> <PgDn> <Enter>", 13, "a", "a   ",
     2},

    // Clearing and deleting.
    {"Ctrl+X clears", from_buffer, "<<<<<<", "abc", "<Ctrl-X> <Screen> \"z\" <Enter>", 13, "z", "z     ",
     0, {"//////"}},
    {"Ctrl+Del clears", from_buffer, "<<<<<<", "abc", "<Ctrl-Del> <Enter>", 13, "", "      "},
    {"Backspace at the end", empty, "<<<<<<", "", "\"abc\" <Bksp> <Screen> <Enter>", 13, "ab",
     "ab    ", 0, {"ab////"}},
    {"Backspace inside", empty, "<<<<<<", "", "\"abcd\" <Left> <Left> <Bksp> <Screen> <Enter>", 13,
     "acd", "acd   ", 0, {"acd///"}},
    {"Backspace at the start rings", empty, "<<<<", "", "<Bksp> <Enter>", 13, "", "    ", 1},
    {"Del under the cursor", empty, "<<<<<<", "", "\"abcd\" <Home> <Del> <Screen> <Enter>", 13,
     "bcd", "bcd   ", 0, {"bcd///"}},
    {"Del at the end rings", empty, "<<<<<<", "", "\"ab\" <Del> <Enter>", 13, "ab", "ab    ", 1},

    // Keys that end the field.
    {"Tab ends", empty, "<<<<", "", "\"ab\" <Tab>", 9, "ab", "ab  "},
    {"Up ends", empty, "<<<<", "", "\"ab\" <Up>", 0x4800, "ab", "ab  "},
    {"Down ends", empty, "<<<<", "", "<Down>", 0x5000, "", "    "},
    {"F5 ends", empty, "<<<<", "", "\"ab\" <F5>", 0x3F00, "ab", "ab  "},
    {"Shift+F2 ends", empty, "<<<<", "", "<Shift-F2>", 0x5500, "", "    "},
    {"Alt+F12 ends", empty, "<<<<", "", "<Alt-F12>", 0x8C00, "", "    "},

    // Preset longer than the mask, and the help.
    {"a number preset longer than the mask is not offered", from_buffer, "########", "0123456789", "<Enter>", 13,
     "", "        ", 1},
    {"a text preset longer than the mask is edited as it is", from_buffer, "<<<<<<<<", "0123456789", "<Enter>", 13,
     "0123456789", "0123456789"},
    {"Ctrl+End restarts from the preset", from_buffer, "<<<<<<", "abc",
     "\"xy\" <Ctrl-End> <Screen> \"d\" <Enter>", 13, "abcd", "abcd  ", 0, {"abc///"}},
    {"Ctrl+End after a recall keeps the recall", recall_on_enter, "<<<<<<", "abc",
     "<Enter> \"x\" <Ctrl-End> <Screen> <Enter>", 13, "abc", "abc   ", 0, {"abc///"}},
};

class EditField : public ui_test::UiTest {};

TEST_F(EditField, Cases) {
  // Registers "true" as the help command, so cases that press Ctrl+End run a command that returns
  // at once.
  ui::show_help("true");  // a help command that returns at once
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SnapshotConsole screen(c.script);
    // Sets the preset each case starts from, because the previous case left its result in
    // edit_buffer.
    ui::set_edit_buffer(c.preset.c_str());
    int key = -1;
    try {
      key = ui::edit_field(c.start, c.x, kRow, c.mask.c_str());
    } catch (const ui_test::ScriptUsedUp&) {
      ADD_FAILURE() << "the field did not end";
      continue;
    }
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(std::string(ui::edit_buffer), c.buffer);
    EXPECT_EQ(row_text(kRow, c.x, c.x + static_cast<int>(c.row.size()) - 1), c.row);
    EXPECT_EQ(console::bell_count(), c.bells);
    const auto shots = screen.snapshots();
    ASSERT_EQ(shots.size(), c.shots.size());
    // A shot_from of 0 means the snapshot is read from the field's own column.
    const int from = c.shot_from ? c.shot_from : c.x;
    for (std::size_t i = 0; i < shots.size(); ++i)
      EXPECT_EQ(shots[i].row(kRow, from, from + static_cast<int>(c.shots[i].size()) - 1),
                c.shots[i])
          << "snapshot " << i;
  }
}

// The note stands while the field is edited; what it covered is back
// once the edit ends, so that it never stays on a screen of another field.
TEST_F(EditField, PresetLongerThanTheMaskShowsANoteWhileTheFieldIsEdited) {
  SnapshotConsole screen("<Screen> <Enter>");
  console::go_to(30, 24);
  // Text written from column 30 of row 24 lies under the note, so its return can be checked after
  // the edit.
  console::print("%s", "under the note: a build line of the frame");
  const std::string before = row_text(24, 1, 96);
  ui::set_edit_buffer("0123456789");
  ui::edit_field(from_buffer, 10, kRow, "########");
  const auto shots = screen.snapshots();
  ASSERT_EQ(shots.size(), 1u);
  // The note gives the preset length, 10, and the mask length, 8.
  EXPECT_EQ(shots[0].row(24, 40, 71), "Preset too long for field ! 10 8");
  // Row 24 reads as it did before the call, now that the edit has ended.
  EXPECT_EQ(row_text(24, 1, 96), before);
}

TEST_F(EditField, InsertIndicatorAndInsertModeOnAtEveryCall) {
  // The first Ins switches to overwrite ('O' at column 78 of row 24), the second back to insert
  // ('I'), and the third to overwrite before Enter ends the first call. The second call types
  // "ab", goes Home and types "x". "xab" shows that insert mode is on again.
  SnapshotConsole screen("<Ins> <Screen> <Ins> <Screen> <Ins> <Enter> \"ab\" <Home> \"x\" <Enter>");
  ui::edit_field(empty, 10, kRow, "<<<<<<");
  const auto shots = screen.snapshots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].row(24, 78, 78), "O");
  EXPECT_EQ(shots[1].row(24, 78, 78), "I");
  EXPECT_EQ(row_text(24, 78, 78), "O");  // left as overwrite by the first call
  ui::edit_field(empty, 10, kRow, "<<<<<<");  // starts in insert mode again
  EXPECT_STREQ(ui::edit_buffer, "xab");
}

TEST_F(EditField, FieldIsEditedInTheCurrentAttribute) {
  SnapshotConsole screen("\"ab\" <Enter>");
  console::set_attribute(0x3E);
  ui::edit_field(empty, 10, kRow, "<<<<");
  // Every place of the four-place field takes the attribute current at the call.
  for (int x = 10; x <= 13; ++x) EXPECT_EQ(console::cell_at(x, kRow).attr, 0x3E);
}

TEST_F(EditField, SecretFieldNeverShowsWhatIsTyped) {
  // Typing "s3cr" then Left, Backspace removes 'c'. "X" is inserted before 'r', and Home, Del
  // removes 's', leaving "3Xr". Each snapshot shows one '*' per character held.
  SnapshotConsole screen(
      "\"s3cr\" <Screen> <Left> <Bksp> \"X\" <Screen> <Home> <Del> <Screen> <Enter>");
  ui::set_edit_buffer("");
  EXPECT_EQ(ui::edit_secret_field(empty, 10, kRow, std::string(8, '<').c_str()), 13);
  EXPECT_STREQ(ui::edit_buffer, "3Xr");
  const auto shots = screen.snapshots();
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].row(kRow, 10, 17), "****////");
  EXPECT_EQ(shots[1].row(kRow, 10, 17), "****////");
  EXPECT_EQ(shots[2].row(kRow, 10, 17), "***/////");
  // Once the edit ends, the field is blanked rather than left showing stars.
  EXPECT_EQ(row_text(kRow, 10, 17), std::string(8, ' '));
  // No pair of adjacent typed characters may appear anywhere on any of the 25 snapshot rows.
  for (const auto& shot : shots)
    for (int y = 1; y <= 25; ++y)
      for (const char* secret : {"s3", "3c", "cr", "3X", "Xr"})
        EXPECT_EQ(shot.rows[static_cast<std::size_t>(y - 1)].find(secret), std::string::npos);
}

TEST_F(EditField, SecretFieldHidesAPresetToo) {
  SnapshotConsole screen("<Screen> \"9\" <Enter>");
  ui::set_edit_buffer("pass");
  // from_buffer starts with the cursor after the preset, so '9' is appended to "pass".
  ui::edit_secret_field(from_buffer, 10, kRow, "<<<<<<");
  EXPECT_STREQ(ui::edit_buffer, "pass9");
  EXPECT_EQ(screen.snapshots().at(0).row(kRow, 10, 15), "****//");
  EXPECT_EQ(row_text(kRow, 10, 15), std::string(6, ' '));
}

TEST(EditBuffer, WritesAreBoundedTo79Characters) {
  const std::string long_text(200, 'q');
  ui::set_edit_buffer(long_text.c_str());
  EXPECT_EQ(std::string(ui::edit_buffer), std::string(79, 'q'));
  // 1e300 printed with two decimals is far longer than 79 characters, so the result is cut at 79.
  ui::format_edit_buffer("%.2f", 1e300);
  EXPECT_EQ(std::strlen(ui::edit_buffer), 79u);
  // A null pointer leaves the buffer empty.
  ui::set_edit_buffer(nullptr);
  EXPECT_STREQ(ui::edit_buffer, "");
}

}  // namespace
