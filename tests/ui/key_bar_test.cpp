/*
 * Checks that draw_key_bar builds row 25 from alternating key-name and description strings and
 * pads the row with blanks up to column 80. Key names, the leading blank and the padding take the
 * key attribute, while each '=', description and the two blanks after it take the text attribute.
 * Columns 81 to 96 are never written. An empty list blanks the bar in attribute 0. Any string that
 * would reach column 80 is left out on its own, so a description can still appear after its
 * dropped key name.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/key_bar.h"
#include "ui/screen_primitives.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_attributes;
using ui_test::row_text;

// The two attributes passed to every draw_key_bar call here; the attribute checks tell from these
// which cells came from key names and which from descriptions.
constexpr int kKey = 0x70;
constexpr int kText = 0x1F;

class KeyBar : public ui_test::UiTest {};

TEST_F(KeyBar, KeyNamesAndDescriptionsAlternate) {
  const char* items[] = {"F1", "Help", "Esc", "Back"};
  ui::draw_key_bar(items, 4, kKey, kText);
  // Traced from column 1: blank, "F1", then "=Help" and two blanks, then "Esc", then "=Back" and
  // two blanks, which ends at column 20; columns 21 to 80 are padding.
  EXPECT_EQ(row_text(25, 1, 80), " F1=Help  Esc=Back  " + std::string(60, ' '));
  // Columns 1-3 (" F1") use kKey, columns 4-10 ("=Help" plus two blanks) use kText, and column 11
  // ('E' of "Esc") is back to kKey.
  EXPECT_EQ(row_attributes(25, 1, 11), (std::vector<int>{kKey, kKey, kKey, kText, kText, kText,
                                                          kText, kText, kText, kText, kKey}));
  EXPECT_EQ(row_attributes(25, 21, 80), std::vector<int>(60, kKey));
  EXPECT_EQ(row_text(25, 81, 96), std::string(16, ' '));
  EXPECT_EQ(row_attributes(25, 81, 81), std::vector<int>{0x07});  // beyond 80 untouched
}

TEST_F(KeyBar, NoItemsBlankTheBarInAttributeZero) {
  // Seeds row 25 with text in another attribute, so the blanking done by an empty bar shows.
  ui::print_at(1, 25, 0x4E, "%s", "old text");
  ui::draw_key_bar(nullptr, 0, kKey, kText);
  EXPECT_EQ(row_text(25, 1, 80), std::string(80, ' '));
  EXPECT_EQ(row_attributes(25, 1, 80), std::vector<int>(80, 0));
}

TEST_F(KeyBar, ItemsThatWouldReachColumn80AreLeftOut) {
  const std::string long_text(30, 'L');
  // Positions count from cell 0: " " then "F1=" (1..3), 30 L + 2 (4..35),
  // "F2=" (36..38), 30 L + 2 (39..70), "F3=" (71..73); the next 30 L would
  // reach 80 and is left out, the short "ok" after "F4=" still fits.
  const char* items[] = {"F1", long_text.c_str(), "F2", long_text.c_str(), "F3",
                         long_text.c_str(), "F4", "ok"};
  ui::draw_key_bar(items, 8, kKey, kText);
  const std::string row = row_text(25, 1, 80);
  EXPECT_EQ(row.substr(0, 4), " F1=");
  EXPECT_EQ(row.substr(36, 3), "F2=");
  EXPECT_EQ(row.substr(71, 3), "F3=");
  EXPECT_EQ(row.substr(74, 3), "F4=");
  EXPECT_EQ(row.substr(77, 3), "   ");  // "ok" would reach column 80: left out
  // The place of the left-out "ok" is padded with blanks in the key attribute.
  EXPECT_EQ(row_attributes(25, 78, 80), std::vector<int>(3, kKey));
  // Column 81 stays blank, so nothing drawn near the end spilled past column 80.
  EXPECT_EQ(row_text(25, 81, 81), " ");
}

TEST_F(KeyBar, ADescriptionCanFollowAKeyNameThatWasLeftOut) {
  // A 78-character key name cannot fit before column 80, so it is skipped, and "fits" is drawn
  // right after the leading blank.
  const std::string long_key(78, 'K');
  const char* items[] = {long_key.c_str(), "fits"};
  ui::draw_key_bar(items, 2, kKey, kText);
  EXPECT_EQ(row_text(25, 1, 10), " fits     ");
  // Columns 2-5 hold "fits" in the text attribute, even though no key name precedes it.
  EXPECT_EQ(row_attributes(25, 2, 5), std::vector<int>(4, kText));
}

}  // namespace
