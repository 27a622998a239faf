// Tresk's start-up, run end to end: the main screen, the start-up failures,
// the menu items without a function, and the class names and sums gathered
// at start (seen through the summary-only trial balance).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "tresk_run.h"

namespace {

using test_support::CompanyFixture;
using test_support::TempDir;
using tresk_tests::add;
using tresk_tests::body_rows;
using tresk_tests::tresk_line;

// The smallest company that starts: a header for class 1 and one posting account with debit 100
// and credit 40.
CompanyFixture small_company() {
  CompanyFixture company;
  add(company, 1, "Assets");
  add(company, 1000, "Cash", 100, 40);
  return company;
}

// Attributes are recorded and one snapshot is taken at the main menu before item 0 ends the run.
TEST(TreskStartup, MainScreenHasTitlesBottomLinesBannerAndPrompt) {
  TempDir dir;
  const CompanyFixture company = small_company();
  tresk_tests::install(dir, company);
  const auto result = tresk_tests::run_tresk(dir, "<Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = tresk_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  const auto& s = shots[0];

  EXPECT_EQ(s.text(4),
            "Acct.  Name                             %     Cur.          Debit         Credit         Balance");
  // Expected attributes are bytes read from the company record itself, so these checks follow
  // whatever colours the fixture writes rather than fixed values.
  EXPECT_EQ(s.attribute(1, 4), tresk_tests::colour(company, 981));
  EXPECT_EQ(s.attribute(96, 4), tresk_tests::colour(company, 981));

  const std::string separator = tresk_line(42);
  // Spans of text() include both ends, so a 30-character separator gives separator_x 18: a blank
  // at column 18, the separator at 19 to 48 and a blank at 49.
  const int separator_x = 48 - static_cast<int>(separator.size());
  EXPECT_EQ(s.text(21, separator_x, separator_x + static_cast<int>(separator.size()) + 1), " " + separator + " ");
  // Everything left of that leading blank must be empty, so the separator is pinned to end at
  // column 48.
  EXPECT_EQ(s.text(21, 1, separator_x - 1), std::string(static_cast<std::size_t>(separator_x - 1), ' '));
  // The version text is 22 characters, read from column 37 to 58 around column 48.
  EXPECT_EQ(s.text(24, 48 - 11, 48 + 10), "10-3-2022  version 010");
  // Both bottom rows carry the same attribute at their first and last columns, 1 and 96.
  for (int row : {21, 24}) {
    EXPECT_EQ(s.attribute(1, row), tresk_tests::colour(company, 978));
    EXPECT_EQ(s.attribute(96, row), tresk_tests::colour(company, 978));
  }
  EXPECT_EQ(s.text(6, 28, 28), "┌") << "the banner";
  EXPECT_EQ(s.attribute(30, 8), tresk_tests::colour(company, 978));
  EXPECT_EQ(s.text(3, 1, static_cast<int>(tresk_line(0).size())), tresk_line(0));
  EXPECT_EQ(tresk_tests::prompt_text(s, 13), tresk_line(13));
}

// Each case damages one installed file before start and expects its exit status, plus, when a text
// is given, that text on row 25 with a bell and a pause.
TEST(TreskStartup, FailuresShowTheirMessageAndEndWithTheirCode) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> damage;
    std::string text;  // at (41, 25); empty: no message
    int exit_status;
  };
  // Builds a damage step that deletes the named file; capturing the pointer is enough because
  // every name passed is a string literal.
  const auto remove = [](const char* name) {
    return [name](const TempDir& d) { std::filesystem::remove(d.file(name)); };
  };
  // The first three cases remove a file. The fourth replaces the accounts file with 100 zero bytes
  // and expects 255 with no message.
  const std::vector<Case> cases = {
      {"company record missing", remove("DITTA.001"), "File DITTA.001 !", 255},
      {"text file missing", remove("TRESK.ENG"), "File TRESK.ENG !", 255},
      {"accounts file missing", remove("MASDAT.001"), tresk_line(53), 255},
      {"accounts header unreadable",
       [](const TempDir& d) { test_support::write_file(d.file("MASDAT.001"), std::string(100, '\0')); }, "", 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    tresk_tests::install(dir, small_company());
    c.damage(dir);
    // Only item 0 is sent: a start that succeeded would end with status 0, which every case here
    // rejects.
    const auto result = tresk_tests::run_tresk(dir, "\"0\"");
    EXPECT_EQ(result.exit_status, c.exit_status);
    // With no message to read, the check is that no bell rang during the run.
    if (c.text.empty()) {
      EXPECT_EQ(result.events.find("bell"), std::string::npos);
    } else {
      const auto shots = test_support::parse_snapshots(result.screens);
      ASSERT_FALSE(shots.empty());
      // The span is as long as the text: "File DITTA.001 !" (16 characters) is read from column 41
      // to 56.
      EXPECT_EQ(shots[0].text(25, 41, 40 + static_cast<int>(c.text.size())), c.text);
      EXPECT_EQ(result.events, "tresk bell\ntresk pause 3\n");
    }
  }
}

// run_program is called directly, without the company and language arguments that run_tresk adds;
// the program then ends with status 0 and records no screen.
TEST(TreskStartup, WithoutArgumentsEndsAtOnceDrawingNothing) {
  TempDir dir;
  tresk_tests::install(dir, small_company());
  test_support::ProgramRun run;
  run.program = "tresk";
  run.directory = dir.path();
  run.keys = "\"0\"";
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(result.screens.empty());
}

TEST(TreskStartup, ItemsWithoutAFunctionShowLineNineteenAndItemTenDoesNothing) {
  TempDir dir;
  tresk_tests::install(dir, small_company());
  // Items 7, 8, 9, then 12 and 10 reached with the arrows.
  const auto result = tresk_tests::run_tresk(
      dir, "\"7\" \"8\" \"9\" <Right> <Right> <Right> <Enter> <Left> <Left> <Enter> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  // messages_shown counts only pause snapshots, so this also shows that each of the four items
  // stopped at a pause.
  EXPECT_EQ(tresk_tests::messages_shown(result, 19), 4) << "7, 8, 9 and 12; item 10 returns at once";
}

// The summary rows of the classes (the rows that begin with a class digit).
std::vector<std::string> class_rows(const test_support::Snapshot& s) {
  // body_rows has already dropped blank rows, so row[0] always exists; section labels and rules
  // start with other characters and are left out.
  std::vector<std::string> rows;
  for (const auto& row : body_rows(s))
    if (row[0] >= '1' && row[0] <= '9') rows.push_back(row);
  return rows;
}

// class_map_row 1 makes the program read row 1 of the section map. Class 2 has no header, so it
// shows no name, and class 6 is mapped as not reported.
TEST(TreskStartup, ClassNamesAndSumsComeFromTheHeadersAndPostingAccounts) {
  TempDir dir;
  CompanyFixture company;
  add(company, 4, "First name");
  add(company, 40000, "Rent", 100, 30, 50);
  add(company, 250, "Group header", 999, 1);  // adds to no sum
  add(company, 4100, "Power", 10, 0);
  add(company, 4, "Costs");                   // a later class header replaces the name
  add(company, 2000, "Bank", 7, 3);
  add(company, 6000, "Unreported", 5, 0);
  company.company.class_map_row = 1;
  auto& row1 = company.company.class_section_map.rows[1];
  row1[2] = records::Section::balance_sheet;
  row1[4] = records::Section::profit_and_loss;
  row1[6] = records::Section::not_reported;
  tresk_tests::install(dir, company);
  // Item 3, "n" to the currency question, "y" to summary only, Enter on the first layout, then the
  // snapshot and item 0.
  const auto result = tresk_tests::run_tresk(dir, "\"3\" \"n\" \"y\" <Enter> <Screen> \"0\"");
  const auto shots = tresk_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(class_rows(shots[0]),
            (std::vector<std::string>{
                "2                                                           7.00            3.00            4.00",
                "4  Costs                                                  110.00           30.00           80.00",
            }));
  // 7 + 110 = 117, 3 + 30 = 33 and 4 + 80 = 84; account 6000's debit of 5 is absent.
  EXPECT_EQ(shots[0].text(23, 40, 86), "         117.00           33.00           84.00")
      << "the grand total leaves the unreported class out";
  EXPECT_EQ(tresk_tests::messages_shown(result, 15), 2)
      << "once for debit and credit, once for the previous-year sum 50";
}

// A header counting more accounts than the file holds is a damaged file:
// reported at start, before the index or any sum is built from it.
TEST(TreskStartup, AHeaderCountingMoreAccountsThanTheFileHoldsIsReportedAtStart) {
  TempDir dir;
  CompanyFixture company;
  add(company, 1000, "Cash", 10, 0);
  add(company, 1001, "Bank", 20, 0);
  // The state word marks the file as already sorted, so the count in the header is the only
  // damage.
  company.account_count = 5;  // the file holds two records only
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  tresk_tests::install(dir, company);
  // Read before the run so the final check can show that the failed start left the accounts file
  // byte for byte unchanged.
  const std::string accounts = test_support::read_file(dir.file("MASDAT.001"));
  const auto result = tresk_tests::run_tresk(dir, "\"3\" \"n\" \"y\" <Enter> <Screen> \"0\"");
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_TRUE(tresk_tests::screen_snapshots(result).empty());
  EXPECT_NE(result.screens.find(tresk_tests::tresk_line(85)), std::string::npos);
  EXPECT_EQ(test_support::read_file(dir.file("MASDAT.001")), accounts);
}

}  // namespace
