// The built program from outside: its arguments and start-up failures, the
// language of its texts, the main screen and menu bar, and whole runs
// through the menus that change the company record file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "records/text_slot.h"
#include "settings/settings_harness.h"
#include "support/record_fields.h"

namespace {

using settings_test::install_company;
using settings_test::run_dazezid;
using settings_test::settings_company;
using settings_test::text_line;
using test_support::TempDir;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

records::CompanyRecord company_file(const TempDir& dir) {
  return test_support::load_company(dir.path(), "001").company;
}

TEST(DazezidStartup, WithoutArgumentsEndsAtOnceWithMinusOne) {
  TempDir dir;
  install_company(dir, settings_company());
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, std::vector<std::string>{"C:"}}) {
    const auto run = run_dazezid(dir, "", arguments);
    EXPECT_EQ(run.result.exit_status, 255);
    EXPECT_EQ(run.result.events, "") << "no bell, no pause";
    for (const auto& shot : run.shots)
      for (const auto& row : shot.rows) EXPECT_EQ(row, blanks(96));
  }
}

TEST(DazezidStartup, AMissingFileIsNamedAndTheProgramEndsRefused) {
  struct Case {
    const char* removed;
    const char* message;
  };
  for (const Case& c : {Case{"DITTA.001", "File DITTA.001 missing !"}, Case{"DAZEZID.ENG", "File DAZEZID.ENG missing !"}}) {
    TempDir dir;
    install_company(dir, settings_company());
    std::remove(dir.file(c.removed).c_str());
    const auto run = run_dazezid(dir, "");
    EXPECT_EQ(run.result.exit_status, 255) << c.removed;
    ASSERT_GE(run.shots.size(), 1u);
    EXPECT_EQ(run.shots[0].reason, "pause");
    EXPECT_EQ(run.shots[0].bells, 1);
    EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(std::string(c.message).size())), c.message);
  }
}

TEST(DazezidStartup, TextsComeFromTheLanguageArgumentNotFromTheCompany) {
  TempDir dir;
  auto company = settings_company();
  test_support::put_slot_text(company.company.language_code, "ITA");
  install_company(dir, company);
  std::string french = "Reglages de la societe\n";
  for (int i = 1; i < 20; ++i) french += "fr " + std::to_string(i) + "\n";
  test_support::write_file(dir.file("DAZEZID.FRA"), french);

  const auto run = run_dazezid(dir, "<Screen> \"0\"", {"C:", "001", "FRA"});
  EXPECT_EQ(run.result.exit_status, 0);
  const auto& screen = run.shots.at(0);
  EXPECT_EQ(screen.text(3, 1, 22), "Reglages de la societe");
  EXPECT_EQ(screen.text(2, 3, 6), "fr 1");
  EXPECT_EQ(screen.text(25, 1, 5), "fr 13");

  // Without a text file for the argument's language the program does not
  // fall back on the company's.
  const auto italian = run_dazezid(dir, "", {"C:", "001", "GER"});
  EXPECT_EQ(italian.result.exit_status, 255);
  EXPECT_EQ(italian.shots.at(0).text(25, 41, 66), "File DAZEZID.GER missing !");
}

TEST(DazezidStartup, MainScreenFrameBuildLineAndPrompt) {
  TempDir dir;
  install_company(dir, settings_company());
  const auto run = run_dazezid(dir, "<Screen> \"0\"");
  EXPECT_EQ(run.result.exit_status, 0);
  const auto& screen = run.shots.at(0);
  const std::string title = text_line(0);
  EXPECT_EQ(screen.text(1, 37, 58), "C: 001 Firm Ltd, Town ");
  EXPECT_EQ(screen.text(3, 1, static_cast<int>(title.size())), title);
  EXPECT_EQ(screen.text(4, 1, 1), "┌");
  EXPECT_EQ(screen.text(4, 96, 96), "┐");
  const int title_start = 1 + 95 / 2 - static_cast<int>(title.size()) / 2 - 1;
  EXPECT_EQ(screen.text(4, title_start, title_start + static_cast<int>(title.size()) + 1), " " + title + " ");
  const std::string build = " Dazezid 011 of 4-3-2022 ";
  EXPECT_EQ(screen.text(24, 48 - static_cast<int>(build.size()) / 2, 47 - static_cast<int>(build.size()) / 2 +
                                                                              static_cast<int>(build.size())),
            build);
  EXPECT_EQ(screen.text(25, 1, 39), text_line(13) + blanks(39 - static_cast<int>(text_line(13).size())));
}

TEST(DazezidMenu, ItemTwelveRingsTheWarningAndKeysTypedAheadAreKept) {
  TempDir dir;
  install_company(dir, settings_company());
  // Left from item 1 wraps to item 12, which has no function: the warning
  // rings once, without a pause. The "0" typed ahead meanwhile is not
  // dropped: it ends the program at the next menu bar (were it dropped, the
  // script would run out and the program end with another status).
  const auto run = run_dazezid(dir, "<Left> <Enter> <Ahead> \"0\"");
  EXPECT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.result.events, "dazezid bell\n");
}

TEST(DazezidMenu, TheStatusPromptIsClearedWhenAnItemIsChosen) {
  TempDir dir;
  install_company(dir, settings_company());
  const auto run = run_dazezid(dir, "\"1\" <Screen> <Esc> \"0\"");
  EXPECT_EQ(run.result.exit_status, 0);
  const auto& screen = run.shots.at(0);
  EXPECT_EQ(screen.text(25, 1, 40), blanks(40));
  EXPECT_EQ(screen.text(6, 3, 3), "┌") << "the sub-menu at (3, 6)";
  EXPECT_EQ(screen.text(7, 5, 4 + static_cast<int>(text_line(116).size())), text_line(116));
}

TEST(DazezidRun, AddressLineTwoChangedThroughTheSubMenuReachesFileAndHeader) {
  TempDir dir;
  install_company(dir, settings_company());
  const std::string keys =
      "\"1\" <Enter>"                                  // company data, address lines
      " <Enter> <Ctrl-X> \"Acme Trading\" <Enter>"     // line 1 kept, line 2 typed anew
      " <Enter> <Enter> <Enter>"                       // lines 3 to 5 kept: written
      " <Screen> <Esc> \"0\"";
  const auto run = run_dazezid(dir, keys);
  EXPECT_EQ(run.result.exit_status, 0);
  const auto record = company_file(dir);
  EXPECT_EQ(records::slot_text(record.address_lines[0]), "Line one");
  EXPECT_EQ(records::slot_text(record.address_lines[1]), "Acme Trading");
  EXPECT_EQ(records::slot_text(record.address_lines[4]), "Line five");
  const auto& screen = run.shots.at(0);
  EXPECT_EQ(screen.text(1, 35, 60), "C: 001 Acme Trading, Town ");
  EXPECT_EQ(screen.text(6, 3, 3), "┌") << "the sub-menu is offered again";
}

TEST(DazezidRun, MonochromeReachesEveryCellOfTheNextStart) {
  TempDir dir;
  install_company(dir, settings_company());
  // Display (item 11), Monochrome, Esc from the colour menu, leave.
  auto run = run_dazezid(dir, "\"D\" <Enter> <Esc> \"0\"");
  EXPECT_EQ(run.result.exit_status, 0);
  const auto record = company_file(dir);
  EXPECT_EQ(record.display_mode, records::DisplayMode::monochrome);
  EXPECT_EQ(record.colours, records::kMonochromeColours);

  run = run_dazezid(dir, "<Screen> \"0\"", {"C:", "001", "ENG"}, true);
  const auto& screen = run.shots.at(0);
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 96; ++x) ASSERT_EQ(screen.attribute(x, y), 0x0F) << x << "," << y;
}

}  // namespace
