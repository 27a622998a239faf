// The colour editor inside the test process: the whole table set to
// monochrome or to the default palette, and single entries chosen from the
// palette of every background and foreground.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/screen.h"
#include "settings/colours.h"
#include "settings/settings_harness.h"
#include "ui/globals.h"

namespace {

using settings_test::same_record;
using settings_test::SettingsHarness;
using settings_test::record_not_written_message;
using settings_test::text_line;

// Pick-list keys: Down from entry 1 passes the separator of entry 3.
const std::string kGroup0 = "<Down> <Down> <Enter>";
const std::string kGroup1 = "<Down> <Down> <Down> <Enter>";

test_support::CompanyFixture monochrome_company() {
  auto company = settings_test::settings_company();
  company.company.display_mode = records::DisplayMode::monochrome;
  company.company.colours = records::kMonochromeColours;
  return company;
}

TEST(Colours, MonochromeSetsEveryAttributeAndTheDisplayMode) {
  SettingsHarness h("<Enter> <Esc>", settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_colours));
  const auto file = h.file_record();
  EXPECT_EQ(file.colours, records::kMonochromeColours);
  EXPECT_EQ(file.display_mode, records::DisplayMode::monochrome);
  EXPECT_TRUE(same_record(file, ui::company_record));
  EXPECT_TRUE(h.messages().empty()) << "no text shown";
}

TEST(Colours, DefaultsAreWrittenWhateverTheDisplayMode) {
  SettingsHarness h("<Down> <Enter> <Esc>", monochrome_company());
  ASSERT_TRUE(h.run(settings::edit_colours));
  const auto file = h.file_record();
  EXPECT_EQ(file.colours, records::kDefaultColours);
  EXPECT_EQ(file.display_mode, records::DisplayMode::colour);
  EXPECT_TRUE(h.messages().empty()) << "no text shown";
}

TEST(Colours, AFailedWriteIsReported) {
  SettingsHarness h("<Enter> <Esc>", settings_test::settings_company());
  h.make_writes_fail();
  ASSERT_TRUE(h.run(settings::edit_colours));
  ASSERT_EQ(h.messages().size(), 1u);
  EXPECT_EQ(h.messages()[0], record_not_written_message());
}

TEST(Colours, EntryFiveOfGroupOneTakesThePaletteCell) {
  // Entry 5 of group 1 is byte 981, 0x43 in the default palette: background
  // 4, foreground 3. Ctrl+Y: background 3; Up five times: foreground 3, 2,
  // 1, 0, then 15 and 14.
  SettingsHarness h(kGroup1 + " " + "<Down> <Down> <Down> <Down> <Down> <Enter> <Ctrl-Y>" +
                        " <Up> <Up> <Up> <Up> <Up> <Screen> <Enter> <Esc>",
                    settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_colours));
  const auto bytes = h.file_bytes();
  EXPECT_EQ(bytes[981], 0x3E);
  auto expected = h.original();
  expected.colours[21] = 0x3E;
  EXPECT_TRUE(same_record(h.file_record(), expected)) << "nothing else changes";
}

TEST(Colours, ThePaletteWrapsAndTheCellsShowTheirOwnAttributes) {
  // Entry 0 of group 0 at 0x7F: Down wraps foreground 15 to 0, and
  // Ctrl+Backslash background 7 to 0.
  auto company = settings_test::settings_company();
  company.company.colours[0] = 0x7F;
  SettingsHarness h(kGroup0 + " <Enter> <Down> <Ctrl-\\> <Screen>", company);
  EXPECT_FALSE(h.run(settings::edit_colours));
  EXPECT_EQ(ui::company_record.colours[0], 0x00);
  EXPECT_EQ(SettingsHarness::row_text(7, 51, 53), "[x]") << "the cursor cell, background 0 foreground 0";
  EXPECT_EQ(SettingsHarness::attribute(51, 7), 0x80);
  EXPECT_EQ(SettingsHarness::row_text(22, 72, 74), " x ");
  EXPECT_EQ(SettingsHarness::attribute(73, 22), 0x7F);
  EXPECT_EQ(SettingsHarness::attribute(4, 17), 0x00) << "the sample box in the colour";
  EXPECT_EQ(SettingsHarness::row_text(18, 5, 4 + static_cast<int>(text_line(86).size())), text_line(86));
  EXPECT_EQ(SettingsHarness::row_text(7, 28, 42), " " + text_line(80).substr(0, 8) + "(0,0) ");
  EXPECT_EQ(SettingsHarness::attribute(30, 7), 0x00) << "the entry shown in its new colour";
}

TEST(Colours, EnterOnGroupZeroRedrawsHeaderAndFrame) {
  SettingsHarness h(kGroup0 + " <Enter> <Enter>", settings_test::settings_company());
  EXPECT_FALSE(h.run(settings::edit_colours));
  EXPECT_EQ(SettingsHarness::row_text(4, 1, 1), "\xDA") << "main frame";
  EXPECT_NE(SettingsHarness::row_text(1).find("Firm Ltd, Town"), std::string::npos) << "header";
  EXPECT_EQ(h.file_record().colours, h.original().colours) << "the colour as it was, written";
}

TEST(Colours, EscInThePaletteKeepsTheColourInMemoryOnly) {
  SettingsHarness h(kGroup1 + " <Enter> <Up> <Esc> <Esc>", settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_colours));
  EXPECT_EQ(ui::company_record.colours[16], 0x01) << "0x02 with the foreground one lower";
  EXPECT_TRUE(same_record(h.file_record(), h.original()));
}

TEST(Colours, TheMenuAndEachGroupReopenWhereTheyWereLeft) {
  // Entry 3 of group 1 opened in the palette and left with Esc: the colour
  // menu comes back on group 1's entry, and the group editor opens again
  // on entry 3.
  SettingsHarness h(kGroup1 + " <Down> <Down> <Down> <Enter> <Esc> <Screen> <Enter> <Screen>",
                    settings_test::settings_company());
  EXPECT_FALSE(h.run(settings::edit_colours));
  // The entry under the cursor blinks in its own colour.
  EXPECT_EQ(SettingsHarness::attribute(29, 10), ui::company_record.colours[19] | 0x80);
  EXPECT_EQ(SettingsHarness::attribute(29, 9), ui::company_record.colours[18]);
}

TEST(Colours, TheColourMenuOpensOnTheEntryChosenLast) {
  SettingsHarness h(kGroup1 + " <Esc> <Screen>", settings_test::settings_company());
  EXPECT_FALSE(h.run(settings::edit_colours));
  const int inverse = ~ui::colour(969) & 0x7F;
  EXPECT_EQ(SettingsHarness::attribute(5, 6 + 5), inverse) << "entry 5 highlighted";
  EXPECT_EQ(SettingsHarness::attribute(5, 6 + 1), ui::colour(969) & 0x7F);
}

}  // namespace
