// The chart-of-accounts program's start-up, frame and main loop, end to
// end: the main screen, the start-up failures, the missing VAT table, an
// unreadable header and the items without a function.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "accounts/voridi_run.h"
#include "records/text_slot.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"

namespace {

using namespace voridi_tests;
using test_support::parse_snapshots;
using test_support::TempDir;

std::string padded(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

TEST(VoridiStartup, MainScreenHasTitlesBottomLinesCountAndBannerUntilTheFirstChoice) {
  const auto company = company_of(3);
  VoridiDir d(company);
  const auto result = d.run("<Screen> \"6\" <Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 3u);
  const auto& start = shots[0];
  EXPECT_EQ(start.text(4, 1, 11), padded(voridi_line(21), 10) + " ");
  EXPECT_EQ(start.text(4, 12, 15), voridi_line(22));
  EXPECT_EQ(start.text(4, 92, 96), " rec.");
  EXPECT_EQ(start.attribute(1, 4), colour(company, 981));
  // Row 21: the separator centred; row 24: the build line centred.
  const std::string separator = " " + voridi_line(44) + " ";
  const int separator_x = 48 - static_cast<int>(voridi_line(44).size()) / 2;
  EXPECT_EQ(start.text(21, separator_x, separator_x + static_cast<int>(separator.size()) - 1), separator);
  EXPECT_EQ(start.attribute(1, 21), colour(company, 978));
  const std::string build = " 16-2-2022  version 009 ";
  EXPECT_EQ(start.text(24, 48 - 11, 48 - 11 + static_cast<int>(build.size()) - 1), build);
  EXPECT_EQ(start.text(21, 93, 96), "   3") << "the number of accounts at (W - 3, H - 4)";
  EXPECT_EQ(start.text(6, 28, 28), "┌") << "the banner";
  EXPECT_EQ(start.attribute(30, 6), colour(company, 1002));
  EXPECT_EQ(start.text(25, 1, 40), padded(voridi_line(13), 40));

  // Item 6 has no function: line 19 during the pause; the banner is gone.
  EXPECT_EQ(shots[1].reason, "pause");
  EXPECT_EQ(shots[1].text(25, 41, 40 + static_cast<int>(voridi_line(19).size())), voridi_line(19));
  EXPECT_EQ(shots[1].text(6, 28, 28), " ");
}

TEST(VoridiStartup, AnEmptyChartShowsCountZero) {
  VoridiDir d(company_of(0));
  const auto result = d.run("<Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(last_screen(result).text(21, 93, 96), "   0");
}

// The count at (W - 3, H - 4) stands alone on row 21, with nothing of the
// counter that the index build wrote one column to its left.
TEST(VoridiStartup, TheAccountCountStandsAloneAtEverySize) {
  for (int count : {32, 999, 1000, 4999}) {
    VoridiDir d(company_of(count));
    const auto result = d.run("<Screen> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << count;
    char expected[8];
    std::snprintf(expected, sizeof expected, "%5d", count);
    EXPECT_EQ(last_screen(result).text(21, 92, 96), expected) << count;
  }
}

TEST(VoridiStartup, FailuresShowTheirTextAndEndWithTheirCode) {
  struct Case {
    const char* what;
    std::function<void(const VoridiDir&)> damage;
    std::string text;
    int exit_status;
  };
  const std::vector<Case> cases = {
      {"company record missing", [](const VoridiDir& d) { std::remove(d.file("DITTA.001").c_str()); },
       "file : DITTA.001 !", 255},
      {"text file missing", [](const VoridiDir& d) { std::remove(d.file("VORIDI.ENG").c_str()); },
       "file : VORIDI.ENG", 255},
      {"accounts file missing", [](const VoridiDir& d) { std::remove(d.file("MASDAT.001").c_str()); },
       voridi_line(57), 255},
  };
  for (const Case& c : cases) {
    VoridiDir d(company_of(2));
    c.damage(d);
    const auto result = d.run("\"0\"");
    EXPECT_EQ(result.exit_status, c.exit_status) << c.what;
    EXPECT_TRUE(message_shown(result, c.text)) << c.what;
  }
}

TEST(VoridiStartup, WithoutArgumentsEndsAtOnceDrawingNothing) {
  VoridiDir d(company_of(2));
  test_support::ProgramRun run;
  run.program = "voridi";
  run.directory = d.dir.path();
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_EQ(result.screens, "");
  EXPECT_EQ(result.events, "");
}

TEST(VoridiStartup, AMissingVatTableIsReportedAndTheProgramGoesOn) {
  VoridiDir d(company_of(2));
  std::remove(d.file("TASSE.001").c_str());
  const auto result = d.run("\"0\"");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(134)));
}

TEST(VoridiStartup, AnUnreadableHeaderRunsTheSetCountUtilityFirst) {
  auto company = company_of(3);
  company.company.operations_password[0] = 'o';
  company.company.operations_password[1] = 'k';
  VoridiDir d(company);
  // The header torn: only 100 bytes of record 0 are left.
  auto bytes = test_support::read_file_bytes(d.file("MASDAT.001"));
  bytes.resize(100);
  test_support::write_file_bytes(d.file("MASDAT.001"), bytes);
  const auto result = d.run("\"ok\" <Enter> \"0\" <Enter> <Screen> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  const auto after = test_support::read_file_bytes(d.file("MASDAT.001"));
  ASSERT_EQ(after.size(), 256u) << "the header is written whole";
  EXPECT_EQ(last_screen(result).text(21, 93, 96), "   0");
}

// A header promising more records than the file holds is a damaged file:
// it is reported and the set-count utility is offered, as for an
// unreadable header; the count typed behind the operations password
// repairs it. Declined, the program ends without writing (the damaged
// headers test of every program).
TEST(VoridiStartup, AHeaderPromisingMoreRecordsThanTheFileHoldsIsReportedAndOfferedForRepair) {
  auto company = company_of(3);
  company.account_count = 5;
  test_support::put_slot_text(company.company.operations_password, "Secret");
  VoridiDir d(company);
  const auto result = d.run("\"Secret\" <Enter> \"3\" <Enter> <Screen> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(144)));
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 2u);
  EXPECT_EQ(shots.back().text(21, 93, 96), "   3");
  EXPECT_EQ(d.load().account_header.account_count, 3);
}

}  // namespace
