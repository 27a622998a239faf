// The widening of short account numbers end to end: behind the operations
// password (never shown), one digit per run in the accounts and on both
// sides of the journal, the lines it shows, and the refusal to give two
// accounts one number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/convert_run.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/invariants.h"
#include "support/program_run.h"
#include "support/record_fields.h"

namespace {

using convert_tests::convert_line;
using convert_tests::DataDir;
using convert_tests::run_convert;
using convert_tests::widening_keys;
using test_support::CompanyFixture;
using test_support::parse_snapshots;

// Class 1, group 12, accounts 45 and 7 (short), 4567 and 8000 (long); an
// entry between short accounts, one between long ones, one one-sided.
CompanyFixture short_numbers() {
  CompanyFixture company;
  test_support::put_slot_text(company.company.operations_password, "secret");
  for (int number : {1, 12, 45, 4567, 7, 8000}) company.add_account(number, "Account " + std::to_string(number));
  company.add_entry(records::pack_date(1, 3, 2022), 45, 7, 10.0, "short");
  company.add_entry(records::pack_date(2, 3, 2022), 4567, 8000, 20.0, "long");
  company.add_entry(records::pack_date(3, 3, 2022), 4567, 0, 30.0, "one-sided");
  company.add_entry(records::pack_date(4, 3, 2022), 8000, 12, 40.0, "mixed");
  company.link_chains();
  convert_tests::post_totals(company);
  return company;
}

std::vector<int> account_numbers(const CompanyFixture& company) {
  std::vector<int> numbers;
  for (const auto& a : company.accounts) numbers.push_back(a.account_number);
  return numbers;
}

TEST(Widening, WithoutThePasswordNothingChangesAndNothingIsShown) {
  for (const std::string& keys : {widening_keys("wrong"), widening_keys("secre"), widening_keys("secret "),
                                 std::string("\"7\" \"secret\" <Esc> ")}) {
    const DataDir dir(short_numbers());
    const std::string before = convert_tests::company_bytes(dir.path());
    const auto result = run_convert(dir.path(), keys + "<Screen> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << keys;
    EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << keys;
    EXPECT_EQ(result.events, "") << keys;
    const auto s = parse_snapshots(result.screens).at(0);
    for (int y = 7; y <= 18; ++y) EXPECT_EQ(s.text(y, 2, 95), std::string(94, ' ')) << keys << " row " << y;
  }
}

// Where the widening came to, as the import shows where it is, on the row
// of the password: the last of the four entries.
const std::string kLastHead = "type : G" + std::string(11, ' ') + "record : 4";

TEST(Widening, ThePasswordIsNeverOnTheScreen) {
  const DataDir dir(short_numbers());
  const auto result = run_convert(dir.path(), "\"7\" \"sec\" <Screen> \"ret\" <Screen> <Enter> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 3u);
  for (const auto& s : shots)
    for (const auto& row : s.rows) EXPECT_EQ(row.find("sec"), std::string::npos) << row;
  EXPECT_EQ(shots[0].text(25, 1, 19), convert_line(50));
  EXPECT_EQ(shots[1].text(23, 2, 7), "******") << "what is typed shows as stars";
  EXPECT_EQ(shots[2].text(23, 2, 32), kLastHead + std::string(2, ' '))
      << "and the field holds where the widening came to afterwards";
}

TEST(Widening, AppendsOneZeroToShortNumbersInAccountsAndJournal) {
  const DataDir dir(short_numbers());
  const auto result = run_convert(dir.path(), widening_keys("secret") + "<Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  CompanyFixture widened = dir.load();
  EXPECT_EQ(account_numbers(widened), (std::vector<int>{10, 120, 450, 4567, 70, 8000}));
  EXPECT_EQ(widened.entries[0].debit_account, 450);
  EXPECT_EQ(widened.entries[0].credit_account, 70);
  EXPECT_EQ(widened.entries[1].debit_account, 4567);
  EXPECT_EQ(widened.entries[2].credit_account, 0) << "an empty side stays empty";
  EXPECT_EQ(widened.entries[3].credit_account, 120);
  EXPECT_EQ(test_support::invariant_report(widened), "") << "totals and chains still fit the journal";
  EXPECT_EQ(static_cast<int>(widened.journal_header.archive_state), 0);

  // Shown: the four widened accounts, then the entries rewritten (not the
  // one between two long numbers).
  const auto s = parse_snapshots(result.screens).at(0);
  EXPECT_EQ(s.text(7, 2, 9), "10      ");
  EXPECT_EQ(s.text(8, 2, 9), "120     ");
  EXPECT_EQ(s.text(9, 2, 9), "450     ");
  EXPECT_EQ(s.text(10, 2, 9), "70      ");
  EXPECT_EQ(s.text(11, 2, 30), "01032022 450    70     0     ");
  EXPECT_EQ(s.text(12, 2, 23), "03032022 4567   0     ");
  EXPECT_EQ(s.text(13, 2, 23), "04032022 8000   120   ");
  EXPECT_EQ(s.text(14, 2, 95), std::string(94, ' '));
  EXPECT_EQ(s.text(23, 2, 95), kLastHead + std::string(94 - kLastHead.size(), ' '));
  EXPECT_EQ(s.attribute(2, 23), 0x0F) << "in the import's attribute of an entry's head";

  // A second run widens again.
  ASSERT_EQ(run_convert(dir.path(), widening_keys("secret") + "\"0\"").exit_status, 0);
  widened = dir.load();
  EXPECT_EQ(account_numbers(widened), (std::vector<int>{100, 1200, 4500, 4567, 700, 8000}));
  EXPECT_EQ(widened.entries[0].debit_account, 4500);
}

TEST(Widening, IsRefusedWhenItWouldGiveTwoAccountsOneNumber) {
  CompanyFixture company = short_numbers();
  company.add_account(1230, "Existing");
  company.add_account(123, "Would become 1230");
  const DataDir dir(company);
  const std::string before = convert_tests::company_bytes(dir.path());
  const auto result = run_convert(dir.path(), widening_keys("secret") + "\"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(convert_tests::company_bytes(dir.path()), before);
  const std::string message = convert_line(66) + " 1230";
  EXPECT_EQ(parse_snapshots(result.screens).at(0).text(25, 41, 40 + static_cast<int>(message.size())), message);
}

}  // namespace
