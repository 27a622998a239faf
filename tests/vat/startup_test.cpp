// Lumbra's start-up and main loop, run end to end: the main screen, the
// failures of its files, the archive warning, the menu items without a
// function, and that nothing is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lumbra_run.h"
#include "records/packed_date.h"
#include "support/file_bytes.h"

namespace {

using test_support::CompanyFixture;
using test_support::parse_snapshots;
using test_support::TempDir;
using vat_tests::lumbra_line;

CompanyFixture small_company() {
  CompanyFixture company = vat_tests::vat_company();
  vat_tests::add_vat_entry(company, records::pack_date(3, 1, 2024), 4100, 1000, 100, 1, 22, "Paper");
  vat_tests::add_vat_entry(company, records::pack_date(4, 1, 2024), 1200, 3000, 50, 2, 10, "Sale");
  company.link_chains();
  return company;
}

TEST(LumbraStartup, MainScreenHasHeaderTitlesBottomLinesAndTheEntryCount) {
  TempDir dir;
  CompanyFixture company = small_company();
  vat_tests::install(dir, company);
  // Ctrl+End does nothing: the program registers no help command.
  const auto result = vat_tests::run_lumbra(dir, "<Ctrl-End> <Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.events.find("run "), std::string::npos) << "no help command runs";
  const auto shots = vat_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  const auto& s = shots[0];
  EXPECT_NE(s.text(3).find(lumbra_line(0)), std::string::npos) << "the program title in the header";
  EXPECT_EQ(s.text(2, 3, 8), lumbra_line(1));
  // Column titles at (1, 4) in colour 981.
  EXPECT_EQ(s.text(4, 1, 30), "Date   Debit   Credit  Doc.   ");
  EXPECT_EQ(s.attribute(1, 4), vat_tests::colour(company, 981));
  // The separator line centred on row 21 without blanks around it, the
  // build line on row 24, both in colour 978.
  const std::string separator = lumbra_line(45);
  const int separator_x = 48 - static_cast<int>(separator.size()) / 2;
  EXPECT_EQ(s.text(21, separator_x, separator_x + static_cast<int>(separator.size()) - 1), separator);
  EXPECT_EQ(s.text(21, 1, separator_x - 1), std::string(static_cast<std::size_t>(separator_x - 1), ' '));
  EXPECT_EQ(s.attribute(1, 21), vat_tests::colour(company, 978));
  EXPECT_EQ(s.text(24, 37, 58), "21-2-2022  version 004");
  // The number of entries at (W - 4, H - 4) in colour 994.
  EXPECT_EQ(s.text(21, 92, 96), "    2");
  EXPECT_EQ(s.attribute(96, 21), vat_tests::colour(company, 994));
  EXPECT_EQ(s.text(25, 1, static_cast<int>(lumbra_line(13).size())), lumbra_line(13));
  EXPECT_EQ(s.text(10, 28, 28), " ") << "no archive warning";
}

TEST(LumbraStartup, FailuresOfItsFilesShowTheirTextAndEndWithTheirCode) {
  struct Case {
    const char* remove;
    std::string text;
    int exit_status;
  };
  const std::vector<Case> cases = {
      {"DITTA.001", "File DITTA.001 !", 255},
      {"LUMBRA.ENG", "File LUMBRA.ENG !", 255},
      {"MASDAT.001", lumbra_line(32), 255},
      {"VOSKNA.001", lumbra_line(33), 255},
  };
  for (const Case& c : cases) {
    TempDir dir;
    vat_tests::install(dir, small_company());
    std::remove(dir.file(c.remove).c_str());
    const auto result = vat_tests::run_lumbra(dir, "\"0\"");
    EXPECT_EQ(result.exit_status, c.exit_status) << c.remove;
    const auto shots = parse_snapshots(result.screens);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_EQ(shots[0].reason, "pause") << c.remove;
    EXPECT_EQ(shots[0].text(25, 41, 40 + static_cast<int>(c.text.size())), c.text) << c.remove;
  }

  // A journal too short for its header: line 35; an accounts file too
  // short for its header: no message.
  TempDir dir;
  vat_tests::install(dir, small_company());
  test_support::write_file(dir.file("VOSKNA.001"), std::string(100, '\0'));
  auto result = vat_tests::run_lumbra(dir, "\"0\"");
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_EQ(vat_tests::messages_shown(result, 35), 1);
  test_support::write_file(dir.file("MASDAT.001"), std::string(10, '\0'));
  result = vat_tests::run_lumbra(dir, "\"0\"");
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_EQ(result.events, "");

  // Without arguments: at once, exit code -1, nothing drawn.
  test_support::ProgramRun bare;
  bare.program = "lumbra";
  bare.directory = dir.path();
  const auto none = test_support::run_program(bare);
  EXPECT_EQ(none.exit_status, 255);
  EXPECT_EQ(none.events, "");
}

TEST(LumbraStartup, AMissingVatTableIsReportedAndTheRatesAreZero) {
  TempDir dir;
  CompanyFixture company = small_company();
  company.entries[0].vat_rate = 0;  // takes the table's rate, now 0
  vat_tests::install(dir, company);
  std::remove(dir.file("TASSE.001").c_str());
  const auto result = vat_tests::run_lumbra(dir, vat_tests::run_keys(1, "N", "0", "N") + "<Screen> <Esc> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(vat_tests::messages_shown(result, 31), 1);
  const auto shots = vat_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].text(22, 48, 62), "1     0.000000%") << "code 1 with the rate 0";
  EXPECT_EQ(shots[0].text(23, 76, 90), "           0.00");
}

TEST(LumbraMainLoop, ArchiveWarningBeforeEveryChoiceAndItemsWithoutFunction) {
  TempDir dir;
  CompanyFixture company = small_company();
  company.journal_header.archive_state = records::ArchiveState::accounts_corrected;
  vat_tests::install(dir, company);
  const auto before = test_support::read_file_bytes(dir.file("VOSKNA.001"));
  // Items 3 to 12 each show line 19; the box is drawn again every time.
  const std::string keys =
      "<Screen> \"3\" \"4\" \"5\" \"6\" \"7\" \"8\" \"9\" <Right> <Enter> <Right> <Enter> <Right> <Enter> "
      "<Screen> \"0\"";
  const auto result = vat_tests::run_lumbra(dir, keys);
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(vat_tests::messages_shown(result, 19), 10);
  const auto shots = vat_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 2u);
  for (const auto& s : shots) {
    EXPECT_EQ(s.text(10, 28, 28), "┌") << "the warning box from (W/2 - 20, 10)";
    EXPECT_EQ(s.text(14, 68, 68), "┘");
    const std::string text = lumbra_line(52);
    const int x = 48 - static_cast<int>(text.size()) / 2;
    EXPECT_EQ(s.text(12, x, x + static_cast<int>(text.size()) - 1), text) << "centred on row 12";
  }
  EXPECT_EQ(test_support::read_file_bytes(dir.file("VOSKNA.001")), before);
}

}  // namespace
