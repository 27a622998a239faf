// The summary of the trial balance by report section on screen, run end to
// end with the summary-only answer: the classes of each section, the
// section totals with their labels, the percentage of each layout, the
// grand total and the balance check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tresk_run.h"

namespace {

using test_support::CompanyFixture;
using test_support::Snapshot;
using test_support::TempDir;
using tresk_tests::add;
using tresk_tests::body_rows;
using tresk_tests::trial_balance_keys;
using tresk_tests::tresk_line;

// A company whose classes map to sections through the active row only.
CompanyFixture company_with_sections(const std::vector<std::pair<int, int>>& class_sections) {
  // Assigning a fresh map clears every class, so only the listed digits get a section, all in row
  // 0. The state word marks the accounts file as already sorted in number-text order.
  CompanyFixture company;
  company.company.class_section_map = records::ClassSectionMap{};
  for (const auto& [digit, section] : class_sections)
    company.company.class_section_map.rows[0][digit] = static_cast<records::Section>(section);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  return company;
}

// Keeps the whole result next to the snapshots so tests can count pause messages as well as read
// the final screen.
struct SummaryRun {
  std::vector<Snapshot> shots;
  test_support::ProgramResult result;
};

// A summary-only trial balance in the layout (pick-list entry 1 to 4),
// with a snapshot at its end.
SummaryRun run_summary(const CompanyFixture& company, int layout_entry) {
  SummaryRun run;
  // run_screens fills run.result through the pointer while it returns the snapshots.
  run.shots = tresk_tests::run_screens(company, trial_balance_keys(3, false, true, false, layout_entry) + "<Screen> \"0\"",
                                       false, &run.result);
  return run;
}

std::string rule() {
  std::string line;
  // Each "─" is a multi-byte string, not a char, so the 96-column rule is built by appending.
  for (int i = 0; i < 96; ++i) line += "─";
  return line;
}

// Sections 1, 2 and 3 hold classes 1, 3 and 5; each section's label comes from a different text
// line (45, 46, 41 here).
TEST(TrialBalanceSummary, SectionsListTheirClassesAndCloseWithTheirLabel) {
  CompanyFixture company = company_with_sections({{1, 1}, {3, 2}, {5, 3}, {7, 0}});
  add(company, 1, "Assets");
  add(company, 1000, "Cash", 500, 300);
  add(company, 3, "Revenues");
  add(company, 3000, "Sales", 500, 300);
  add(company, 5000, "Memo", 10, 0);
  add(company, 7000, "Off the report", 99, 0);
  const auto run = run_summary(company, 1);
  ASSERT_EQ(run.shots.size(), 1u);
  EXPECT_EQ(body_rows(run.shots[0]),
            (std::vector<std::string>{
                "1  Assets                                                 500.00          300.00          200.00",
                rule(),
                tresk_line(45) + std::string(49 - tresk_line(45).size(), ' ') +
                    "         500.00          300.00          200.00",
                rule(),
                "3  Revenues                                               500.00          300.00          200.00",
                rule(),
                tresk_line(46) + std::string(49 - tresk_line(46).size(), ' ') +
                    "         500.00          300.00          200.00",
                rule(),
                "5                                                          10.00            0.00           10.00",
                rule(),
                tresk_line(41) + std::string(49 - tresk_line(41).size(), ' ') +
                    "          10.00            0.00           10.00",
                rule(),
            }))
      << "section 4 has no class and shows nothing; class 7 is in section 0";
  EXPECT_EQ(run.shots[0].text(23, 1, static_cast<int>(tresk_line(38).size())), tresk_line(38));
  // The grand total adds the three sections: 500 + 500 + 10 = 1'010, 300 + 300 = 600 and 200 + 200
  // + 10 = 410, with an apostrophe between thousands; class 7's 99 is absent.
  EXPECT_EQ(run.shots[0].text(23, 40, 86), "       1'010.00          600.00          410.00");
}

TEST(TrialBalanceSummary, ProfitOrLossFollowsTheSidesAndEqualSidesTakeTheFirstChoice) {
  struct Case {
    double debit, credit;
    int section_1_label, section_2_label;
  };
  // Debit 300 against credit 500 swaps the labels to 46 then 45; equal sides of 400 keep 45 then
  // 46, as in the first test.
  for (const Case& c : {Case{300, 500, 46, 45}, Case{400, 400, 45, 46}}) {
    CompanyFixture company = company_with_sections({{1, 1}, {3, 2}});
    add(company, 1000, "Cash", c.debit, c.credit);
    add(company, 3000, "Sales", c.debit, c.credit);
    const auto run = run_summary(company, 1);
    ASSERT_EQ(run.shots.size(), 1u);
    const auto rows = body_rows(run.shots[0]);
    // Each section gives four rows (class, rule, label, rule), so two sections give eight, with
    // the labels at indexes 2 and 6.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[2].substr(0, tresk_line(c.section_1_label).size()), tresk_line(c.section_1_label));
    EXPECT_EQ(rows[6].substr(0, tresk_line(c.section_2_label).size()), tresk_line(c.section_2_label));
  }
}

TEST(TrialBalanceSummary, EachLayoutShowsItsPercentage) {
  struct Case {
    const char* what;
    int layout_entry;
    std::vector<std::pair<double, double>> classes;  // debit, credit of classes 1, 2 (section 1)
    std::vector<double> previous;                    // previous-year balance of each class
    std::vector<std::string> shares;                 // columns 27 to 34 of each class row
    std::string total_share;                         // columns 27 to 35 of the section total
  };
  // Layout 2 divides each balance by the section balance, 300 / 200 = 150.00 and -100 / 200 =
  // -50.00. Layout 3 uses the section debit, 750 / 1000 = 75.00. Layout 4 uses the previous-year
  // balance, 130 / 100 = 130.00 and a section total of 180 / 100 = 180.00. A divisor of 0 shows
  // 0.00.
  const std::vector<Case> cases = {
      {"share of the section balance", 2, {{300, 0}, {0, 100}}, {0, 0}, {" 150.00 ", " -50.00 "}, " 100.00% "},
      {"section balance 0", 2, {{100, 0}, {0, 100}}, {0, 0}, {"   0.00 ", "   0.00 "}, "   0.00% "},
      {"share of the section debit", 3, {{1000, 250}, {0, 250}}, {0, 0}, {"  75.00 ", " -25.00 "}, "  50.00% "},
      {"section debit 0", 3, {{0, 10}, {0, 5}}, {0, 0}, {"   0.00 ", "   0.00 "}, "   0.00% "},
      {"previous year", 4, {{130, 0}, {50, 0}}, {100, 0}, {" 130.00 ", "   0.00 "}, " 180.00  "},
      {"beyond the column", 2, {{1000000, 0}, {0, 999999}}, {0, 0}, {"****.** ", "****.** "}, " 100.00% "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CompanyFixture company = company_with_sections({{1, 1}, {2, 1}});
    add(company, 1000, "One", c.classes[0].first, c.classes[0].second, c.previous[0]);
    add(company, 2000, "Two", c.classes[1].first, c.classes[1].second, c.previous[1]);
    const auto run = run_summary(company, c.layout_entry);
    ASSERT_EQ(run.shots.size(), 1u);
    const Snapshot& s = run.shots[0];
    EXPECT_EQ(s.text(4, 27, 34), c.shares[0]);
    EXPECT_EQ(s.text(5, 27, 34), c.shares[1]);
    // The total's field is nine columns: a trailing % for layouts 2 and 3, a blank for layout 4.
    EXPECT_EQ(s.text(7, 27, 35), c.total_share);
    EXPECT_EQ(s.text(7, 96, 96), "0") << "the total row fills one screen row";
    EXPECT_EQ(s.text(8, 1, 1), "─") << "and the rule below it starts the next";
  }
}

TEST(TrialBalanceSummary, TheBalanceCheckAllowsLessThanAHundredthAndChecksThePreviousYear) {
  struct Case {
    double credit, previous;
    int messages;
  };
  for (const Case& c : {Case{1000.00, 0, 0}, Case{999.98, 0, 1}, Case{1000.00, 12, 1}, Case{999.98, 12, 2}}) {
    CompanyFixture company = company_with_sections({{1, 1}, {3, 2}});
    add(company, 1000, "Cash", 1000.005, 0, c.previous);
    add(company, 3000, "Sales", 0, c.credit);
    const auto run = run_summary(company, 1);
    EXPECT_EQ(tresk_tests::messages_shown(run.result, 15), c.messages) << c.credit << " " << c.previous;
  }
}

TEST(TrialBalanceSummary, EscAtAPauseEndsTheSummaryWithoutGrandTotalOrCheck) {
  // Five sections of one class each: the rules bring the pause.
  CompanyFixture company = company_with_sections({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  for (int c = 1; c <= 5; ++c) add(company, c * 1000, "Account", 10 * c, 0);
  TempDir dir;
  tresk_tests::install(dir, company);
  const auto result =
      tresk_tests::run_tresk(dir, trial_balance_keys(3, false, true, false, 1) + "<Screen> <Esc> <Screen> \"0\"");
  const auto shots = tresk_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(tresk_tests::prompt_text(shots[0], 17), tresk_line(17));
  // The second snapshot, taken after Esc, has row 23 blank where the grand total would be.
  EXPECT_EQ(shots[1].text(23, 40, 86), std::string(47, ' ')) << "no grand total";
  EXPECT_EQ(tresk_tests::messages_shown(result, 15), 0) << "no balance check";
}

}  // namespace
