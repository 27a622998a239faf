// The trial balance's comparison with last year on a company that the
// year-end closing made: the closing carries each balance forward as the
// account's previous-year balance, so a class whose balance has not moved
// since is "unchanged", however its amounts divide in floating point.
#include <gtest/gtest.h>

#include <string>

#include "closing/darvik_run.h"
#include "records/packed_date.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "trialbalance/tresk_run.h"

namespace {

using tresk_tests::tresk_line;

TEST(ClosedYear, AClassWhoseBalanceEqualsLastYearsIsUnchanged) {
  // 66656 / (66656 / 100) is not exactly 100 in floating point.
  test_support::CompanyFixture year;
  year.add_account(1, "Assets");
  year.add_account(1000, "Cash");
  year.add_account(2, "Liabilities");
  year.add_account(2900, "Result");
  year.add_account(3, "Income");
  year.add_account(3000, "Sales");
  year.add_entry(records::pack_date(15, 6, 2023), 1000, 3000, 66656.00, "Sales of the year");
  darvik_tests::post_entries(year);
  darvik_tests::DarvikDir dir(year);
  ASSERT_EQ(dir.run("\"1\" " + darvik_tests::closing_keys("C", "002", "31", "12", "2023", "2900") + "\"0\"").exit_status, 0);
  ASSERT_EQ(dir.load("002").account(1000)->previous_year_balance, 66656.00);
  test_support::write_file(dir.file("TRESK.ENG"),
                           test_support::read_file(std::string(SUITE_SOURCE_DIR) + "/data/TRESK.ENG"));

  // The trial balance of the new year in the previous-year layout; the
  // first class stops at its end with its sums and the comparison.
  test_support::ProgramRun run = test_support::company_program_run(
      "tresk", dir.dir.path(), tresk_tests::trial_balance_keys(3, false, false, false, 4) + " <Screen> <Esc> \"0\"");
  run.arguments = {"C:", "002", "ENG"};
  const auto result = test_support::run_program(run);
  ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
  const auto shots = test_support::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  const std::string comparison = shots[0].text(23, 40, 96);
  EXPECT_EQ(comparison.substr(0, 17), "         100.00% ") << comparison;
  EXPECT_EQ(comparison.substr(17, tresk_line(79).size()), tresk_line(79)) << comparison;
}

}  // namespace
