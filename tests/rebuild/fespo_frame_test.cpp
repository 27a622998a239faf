// Fespo's start-up, main screen and menu, run end to end: the frame with
// its version line and counters, the banner until the first choice, the
// items without a function, item 10, and the start-up failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "rebuild/fespo_run.h"
#include "records/packed_date.h"
#include "support/company_fixture.h"
#include "support/program_run.h"

namespace {

using rebuild_tests::fespo_line;
using test_support::CompanyFixture;
using test_support::parse_snapshots;
using test_support::TempDir;

// Two accounts and four sales from 1000 to 3000, dated 1 to 4 February 2024, worth 5, 10, 15 and
// 20, with their chains linked.
CompanyFixture small_company() {
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(3000, "Sales");
  for (int i = 1; i <= 4; ++i) company.add_entry(records::pack_date(i, 2, 2024), 1000, 3000, 5.0 * i, "sale");
  company.link_chains();
  return company;
}

// Reads byte k of the company record as raw memory, so 978, 983 and 1010 are byte offsets into
// that record.
int colour(const CompanyFixture& company, int k) { return reinterpret_cast<const unsigned char*>(&company.company)[k]; }

TEST(FespoFrame, MainScreenShowsFrameVersionCountersAndBannerUntilTheFirstChoice) {
  TempDir dir;
  const CompanyFixture company = small_company();
  company.write(dir.path());
  rebuild_tests::install_fespo_texts(dir);
  // Attributes are asked for; snapshots come before and after item 9, and "0" leaves.
  const auto result = rebuild_tests::run_fespo(dir, "<Screen> \"9\" <Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 3u);
  const auto& start = shots[0];
  EXPECT_EQ(start.text(4, 1, 1), "┌");
  EXPECT_EQ(start.text(4, 96, 96), "┐");
  EXPECT_EQ(start.text(24, 1, 1), "└");
  EXPECT_NE(start.text(4).find(" " + fespo_line(0) + " "), std::string::npos);
  EXPECT_EQ(start.attribute(1, 4), colour(company, 978));
  EXPECT_NE(start.text(24, 20, 60).find("3-3-2022"), std::string::npos);
  EXPECT_NE(start.text(24, 20, 60).find("007"), std::string::npos);
  // The counters read 2 and 4, as many as the fixture's accounts and entries.
  EXPECT_EQ(start.text(24, 66, 78), "     2     4 ");
  EXPECT_EQ(start.attribute(70, 24), colour(company, 978));
  EXPECT_EQ(start.text(5, 2, 8), "Date   ") << "the column titles";
  EXPECT_EQ(start.text(6, 28, 28), "┌") << "the banner";
  EXPECT_EQ(start.text(25, 1, 39), (fespo_line(13) + std::string(39 - fespo_line(13).size(), ' ')));
  EXPECT_EQ(start.text(25, 40, 40), " ") << "the prompt is 39 columns wide";

  // Item 9 has no function: the warning, then the banner is gone.
  const auto& warning = shots[1];
  EXPECT_EQ(warning.reason, "pause");
  EXPECT_EQ(warning.text(25, 1, static_cast<int>(fespo_line(32).size())), fespo_line(32));
  EXPECT_EQ(warning.attribute(1, 25), colour(company, 983));
  // Column 35 carrying colour 1010 rather than 983 shows the prompt was cleared before the warning
  // was written.
  EXPECT_EQ(warning.attribute(35, 25), colour(company, 1010)) << "the prompt was cleared first";
  // The banner's corner is gone both in the warning and in the next snapshot.
  EXPECT_EQ(warning.text(6, 28, 28), " ");
  EXPECT_EQ(shots[2].text(6, 28, 28), " ");
}

TEST(FespoFrame, ItemsWithoutAFunctionWarnAndItemTenDoesNothing) {
  TempDir dir;
  small_company().write(dir.path());
  rebuild_tests::install_fespo_texts(dir);
  // Items 8 and 9, then 10, 11 and 12 through the cursor keys.
  const auto result =
      rebuild_tests::run_fespo(dir, "\"8\" \"9\" <Right> <Enter> <Right> <Enter> <Right> <Enter> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  std::string expected;
  // One bell and one two-unit pause per warning; item 10 adds nothing.
  for (int i = 0; i < 4; ++i) expected += "fespo bell\nfespo pause 2\n";
  EXPECT_EQ(result.events, expected) << "four warnings: items 8, 9, 11 and 12";
}

TEST(FespoFrame, StartupFailuresShowTheirMessageAndEndWithTheirCode) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> damage;
    std::string text;  // at (41, 25); empty: no message at all
    int exit_status;
  };
  const std::vector<Case> cases = {
      {"company record missing", [](const TempDir& d) { std::remove(d.file("DITTA.001").c_str()); },
       "File DITTA.001 !", 255},
      {"text file missing", [](const TempDir& d) { std::remove(d.file("FESPO.ENG").c_str()); },
       "File FESPO.ENG !", 255},
      {"accounts file missing", [](const TempDir& d) { std::remove(d.file("MASDAT.001").c_str()); },
       fespo_line(47), 255},
      {"accounts header unreadable",
       [](const TempDir& d) { test_support::write_file(d.file("MASDAT.001"), std::string(10, '\0')); }, "", 255},
      {"journal file missing", [](const TempDir& d) { std::remove(d.file("VOSKNA.001").c_str()); },
       fespo_line(48), 255},
      {"journal header unreadable",
       [](const TempDir& d) { test_support::write_file(d.file("VOSKNA.001"), std::string(100, '\0')); },
       fespo_line(49), 255},
  };
  for (const Case& c : cases) {
    TempDir dir;
    small_company().write(dir.path());
    rebuild_tests::install_fespo_texts(dir);
    c.damage(dir);
    const auto result = rebuild_tests::run_fespo(dir, "\"0\"");
    EXPECT_EQ(result.exit_status, c.exit_status) << c.what;
    const auto shots = parse_snapshots(result.screens);
    if (c.text.empty()) {
      EXPECT_EQ(result.events, "") << c.what;
    } else {
      ASSERT_GE(shots.size(), 1u) << c.what;
      EXPECT_EQ(shots[0].text(25, 41, 40 + static_cast<int>(c.text.size())), c.text) << c.what;
      // Each shown message comes with exactly one bell.
      EXPECT_EQ(shots[0].bells, 1) << c.what;
    }
  }

  TempDir dir;
  small_company().write(dir.path());
  rebuild_tests::install_fespo_texts(dir);
  test_support::ProgramRun run;
  run.program = "fespo";
  // Only one argument instead of three: the program ends with status 0 and no events.
  run.arguments = {"C:"};
  run.directory = dir.path();
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 0) << "too few arguments";
  EXPECT_EQ(result.events, "");
}

}  // namespace
