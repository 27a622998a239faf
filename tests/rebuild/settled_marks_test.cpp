// The settled marks (menu item 4): every entry on the chain of a balanced
// account of classes 5 and 9 gets bit 7 of its mark, colour marks kept;
// other accounts and their entries are left alone, and so is an entry
// that a broken chain leads to but that does not name the account.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rebuild/fespo_run.h"
#include "records/packed_date.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/record_fields.h"

namespace {

using rebuild_tests::FespoRun;
using records::JournalRecord;
using records::pack_date;
using test_support::CompanyFixture;
using test_support::parse_snapshots;

// 5010 and 9010 balance; 4010 balances but is not of class 5 or 9; 5030
// does not balance; 5020 has no entries.
CompanyFixture company_to_mark() {
  CompanyFixture company;
  for (std::int32_t number : {1000, 3000, 4010, 5010, 5020, 5030, 9010}) company.add_account(number, "Account");
  struct Line {
    std::int32_t debit, credit;
    double amount;
  };
  const Line lines[] = {{5010, 1000, 100}, {1000, 5010, 60}, {4010, 1000, 50}, {1000, 5010, 40},
                        {1000, 4010, 50},  {5030, 1000, 10}, {9010, 3000, 20}, {1000, 0, 5},
                        {3000, 9010, 20}};
  int day = 0;
  for (const Line& line : lines) {
    ++day;
    company.add_entry(pack_date(day, 5, 2024), line.debit, line.credit, line.amount, "line " + std::to_string(day));
  }
  company.entries[0].entry_mark = 3;  // a colour mark
  company.entries[6].entry_mark = 0x80;  // already settled
  return company;
}

std::vector<int> marks(const CompanyFixture& company) {
  std::vector<int> result;
  for (const JournalRecord& e : company.entries) result.push_back(e.entry_mark);
  return result;
}

TEST(SettledMarks, EntriesOfBalancedAccountsOfClassesFiveAndNineAreMarked) {
  FespoRun run;
  ASSERT_TRUE(rebuild_tests::write_rebuilt_company(run.dir, company_to_mark()));
  const CompanyFixture before = test_support::load_company(run.dir.path(), "001");
  const auto bytes_before = rebuild_tests::read_company_bytes(run.dir.path());
  run.result = rebuild_tests::run_fespo(run.dir, "\"4\" <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const CompanyFixture after = test_support::load_company(run.dir.path(), "001");

  //                               5010  5010        5010        9010       9010
  EXPECT_EQ(marks(after), (std::vector<int>{0x83, 0x80, 0, 0x80, 0, 0, 0x80, 0, 0x80}));
  for (std::size_t i = 0; i < after.entries.size(); ++i) {
    JournalRecord unmarked = after.entries[i];
    unmarked.entry_mark = before.entries[i].entry_mark;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&unmarked), 128),
              std::string(reinterpret_cast<const char*>(&before.entries[i]), 128))
        << "entry " << i + 1 << " changes only in its mark";
  }
  EXPECT_TRUE(rebuild_tests::read_company_bytes(run.dir.path()).accounts == bytes_before.accounts);
  EXPECT_EQ(rebuild_tests::rebuilt_invariants(after), "");

  // The separator, the rows of the two accounts and the entries of the
  // last one.
  const auto shots = parse_snapshots(run.result.screens);
  ASSERT_GE(shots.size(), 1u);
  const auto& screen = shots[0];
  EXPECT_EQ(screen.text(17, 1, 3), "├══");
  EXPECT_EQ(screen.text(22, 2, 9), "5010    ");
  EXPECT_EQ(screen.text(22, 53, 95), "EUR " + std::string(10, ' ') + "100.00 " + std::string(10, ' ') + "100.00     4");
  EXPECT_EQ(screen.text(23, 2, 9), "9010    ");
  EXPECT_EQ(screen.text(23, 91, 95), "    7");
  EXPECT_EQ(screen.text(6, 2, 21), "070524 9010   3000  ");
  EXPECT_EQ(screen.text(7, 2, 21), "090524 3000   9010  ");
  EXPECT_EQ(screen.text(8, 2, 95), std::string(94, ' '));
}

TEST(SettledMarks, ABrokenChainStopsTheWalkWithoutMarkingAnotherAccountsEntry) {
  FespoRun run;
  ASSERT_TRUE(rebuild_tests::write_rebuilt_company(run.dir, company_to_mark()));
  // A correction moved entry 2 from 5010 to 3000 without a rebuild: the
  // chain of 5010 still leads from entry 1 to entry 2.
  CompanyFixture damaged = test_support::load_company(run.dir.path(), "001");
  damaged.entries[1].credit_account = 3000;
  damaged.write(run.dir.path());
  run.result = rebuild_tests::run_fespo(run.dir, "\"4\" \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const CompanyFixture after = test_support::load_company(run.dir.path(), "001");
  EXPECT_EQ(marks(after), (std::vector<int>{0x83, 0, 0, 0, 0, 0, 0x80, 0, 0x80}));
}

}  // namespace

namespace {

// Items 5 and 7 ask for the operations password (and item 5 for the
// account numbers) on the row where item 4 leaves its last account: no
// piece of an account row of item 4 stays beside a prompt, nor above it in
// the work area.
TEST(SettledMarks, NoRowOfTheMarksStaysUnderTheNextItemsPrompts) {
  FespoRun run;
  CompanyFixture company = company_to_mark();
  test_support::put_slot_text(company.company.operations_password, "ops");
  ASSERT_TRUE(rebuild_tests::write_rebuilt_company(run.dir, company));
  run.result = rebuild_tests::run_fespo(
      run.dir, "\"4\" <Screen> \"5\" <Screen> \"ops\" <Enter> <Screen> <Esc> \"4\" \"7\" <Screen> <Esc> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const auto shots = test_support::screen_snapshots(run.result);
  ASSERT_EQ(shots.size(), 4u);
  ASSERT_EQ(shots[0].text(23, 2, 9), "9010    ") << "item 4 leaves its last account on row 23";
  struct Prompt {
    const char* what;
    int field_end;  // the last column of the field at (2, 23)
  };
  const Prompt prompts[] = {{"item 5, password", 32}, {"item 5, old account number", 8}, {"item 7, password", 32}};
  for (int i = 0; i < 3; ++i) {
    const auto& shot = shots[static_cast<std::size_t>(i) + 1];
    for (int y = 6; y <= 22; ++y) EXPECT_EQ(shot.text(y, 2, 95), std::string(94, ' ')) << prompts[i].what << ", row " << y;
    EXPECT_EQ(shot.text(23, prompts[i].field_end + 1, 95), std::string(static_cast<std::size_t>(95 - prompts[i].field_end), ' '))
        << prompts[i].what << ", beside the field";
  }
}

}  // namespace
