// The account query (items 1 and 2) and the list by number prefix on
// screen (item 5), run end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/record_fields.h"
#include "tresk_run.h"

namespace {

using test_support::CompanyFixture;
using test_support::Snapshot;
using test_support::TempDir;
using tresk_tests::add;
using tresk_tests::body_rows;
using tresk_tests::tresk_line;

// The company has class headers 1 and 4, group headers 14 and 40, sub-group headers 140 and 400,
// and two posting accounts. Account 4000 carries a balance of 500 − 200 = 300 and, in currency
// index 1 (USD), 450 − 180 = 270. Account 4100 carries 50 − 0 = 50. Only these two posting
// accounts add to any total that the tests check.
CompanyFixture lookup_company() {
  CompanyFixture company;
  test_support::put_currency(company.company, 1, "USD", 1.1);
  add(company, 1, "Assets");
  add(company, 14, "Other assets");
  add(company, 140, "Deposits");
  add(company, 4, "Costs");
  add(company, 40, "Goods");
  add(company, 400, "Materials");
  auto& material = add(company, 4000, "Raw material", 500, 200);
  material.currency_index = 1;
  material.debit_total_cur = 450;
  material.credit_total_cur = 180;
  add(company, 4100, "Energy", 50, 0);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  return company;
}

// Every call starts from a fresh lookup_company. When result_out is given, it receives the whole
// run, so a test can count the messages shown as well as read the snapshots.
std::vector<Snapshot> run_screens(const std::string& keys, test_support::ProgramResult* result_out = nullptr) {
  return tresk_tests::run_screens(lookup_company(), keys, false, result_out);
}

// Item 1 is answered "y" and item 2 is answered "n" for the same account. Only the "y" answer adds
// the currency row, which shows 450.00, 180.00 and 270.00 under the 500.00, 200.00 and 300.00 of
// the account row.
TEST(AccountQuery, APostingAccountShowsItsRowsAndTheClosingLine) {
  const auto shots = run_screens("\"1\" \"y\" \"4000\" <Enter> <Screen> \"2\" \"n\" \"4000\" <Enter> <Screen> \"0\"");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(body_rows(shots[0]),
            (std::vector<std::string>{
                "4000    Raw material                         USD          500.00          200.00          300.00",
                "       0      0      0     0                              450.00          180.00          270.00",
            }));
  // Row 23 repeats the queried account: its number and name in columns 1 to 36, and its three
  // totals from column 40.
  EXPECT_EQ(shots[0].text(23, 1, 36), "4000    Raw material                ");
  EXPECT_EQ(shots[0].text(23, 40, 83), "        500.00         200.00         300.00");
  EXPECT_EQ(body_rows(shots[1]).size(), 1u) << "no currency row when not asked for";
}

// A header account has no amounts of its own, so its row ends after the name and the totals on row
// 23 are all zero.
TEST(AccountQuery, AHeaderAccountShowsItsHeaderRowWithoutCurrencyRow) {
  const auto shots = run_screens("\"1\" \"y\" \"400\" <Enter> <Screen> \"0\"");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(body_rows(shots[0]), (std::vector<std::string>{"400     Materials"}));
  EXPECT_EQ(shots[0].text(23, 40, 83), "          0.00           0.00           0.00");
}

// Account 4999 does not exist, so message 31 is shown once and the first snapshot still shows
// prompt text 36. The next number typed, 4100, is then looked up in the same item.
TEST(AccountQuery, AnUnknownNumberIsReportedAndAskedAgain) {
  test_support::ProgramResult result;
  const auto shots = run_screens("\"1\" \"n\" \"4999\" <Enter> <Screen> \"4100\" <Enter> <Screen> \"0\"", &result);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(tresk_tests::messages_shown(result, 31), 1);
  EXPECT_EQ(tresk_tests::prompt_text(shots[0], 36), tresk_line(36)) << "the number is asked again";
  EXPECT_EQ(body_rows(shots[1]).at(0).substr(0, 14), "4100    Energy");
}

// The first round presses Esc at the currency question. The second answers "n" and then presses
// Esc at the account number. Each snapshot should be back at prompt text 13, where the next item
// number ("1", then "0") is typed.
TEST(AccountQuery, EscAtTheQuestionOrTheNumberEndsTheItem) {
  const auto shots = run_screens("\"1\" <Esc> <Screen> \"1\" \"n\" <Esc> <Screen> \"0\"");
  ASSERT_EQ(shots.size(), 2u);
  for (const auto& s : shots) EXPECT_EQ(tresk_tests::prompt_text(s, 13), tresk_line(13));
}

// The prefix is matched at the start of the number, so "4" takes 4, 40, 400, 4000 and 4100 in file
// order. The header rows add nothing to the totals: debit 500 + 50 = 550, credit 200 + 0 = 200,
// balance 550 − 200 = 350.
TEST(PrefixList, ListsEveryAccountWhoseNumberBeginsWithThePrefix) {
  const auto shots = run_screens("\"5\" \"n\" \"4\" <Enter> <Screen> \"5\" \"n\" \"7\" <Enter> <Screen> \"0\"");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(body_rows(shots[0]),
            (std::vector<std::string>{
                "4       Costs",
                "40      Goods",
                "400     Materials",
                "4000    Raw material                         USD          500.00          200.00          300.00",
                "4100    Energy                               EUR           50.00            0.00           50.00",
            }))
      << "14 and 140 do not begin with 4";
  // Row 23 begins with text 38, and the totals follow from column 36.
  EXPECT_EQ(shots[0].text(23, 1, static_cast<int>(tresk_line(38).size())), tresk_line(38));
  EXPECT_EQ(shots[0].text(23, 36, 82), "         550.00          200.00          350.00");
  // An empty match still prints the totals row, all at zero.
  EXPECT_TRUE(body_rows(shots[1]).empty()) << "no account begins with 7";
  EXPECT_EQ(shots[1].text(23, 36, 82), "           0.00            0.00            0.00");
}

// The three rounds are: Up after "n"; "n" followed by Enter on an empty prefix; and "n" followed
// by Esc. The first two end at the currency question (prompt text 33). Only Esc at the prefix
// leaves the item (prompt text 13).
TEST(PrefixList, UpLeftOrAnEmptyPrefixGoBackToTheCurrencyQuestion) {
  const auto shots = run_screens("\"5\" \"n\" <Up> <Screen> \"n\" <Enter> <Screen> \"n\" <Esc> <Screen> \"0\"");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(tresk_tests::prompt_text(shots[0], 33), tresk_line(33));
  EXPECT_EQ(tresk_tests::prompt_text(shots[1], 33), tresk_line(33));
  EXPECT_EQ(tresk_tests::prompt_text(shots[2], 13), tresk_line(13));
}

// The twenty accounts 2000 to 2019 each have a debit of 1. The first screen holds 16 rows and
// waits at prompt text 17. Esc there stops the list, so the totals cover only the 16 rows shown:
// 16.00, 0.00 and 16.00.
TEST(PrefixList, TheSixteenthRowPausesAndEscThereStopsWithTheTotalsSoFar) {
  TempDir dir;
  CompanyFixture company;
  // This test builds its own company rather than using lookup_company, so it installs and runs the
  // program directly.
  for (int i = 0; i < 20; ++i) add(company, 2000 + i, "Account", 1, 0);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  tresk_tests::install(dir, company);
  const auto result = tresk_tests::run_tresk(dir, "\"5\" \"n\" \"2\" <Enter> <Screen> <Esc> <Screen> \"0\"");
  const auto shots = tresk_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(body_rows(shots[0]).size(), 16u);
  EXPECT_EQ(tresk_tests::prompt_text(shots[0], 17), tresk_line(17));
  EXPECT_EQ(shots[1].text(23, 36, 82), "          16.00            0.00           16.00");
}

}  // namespace
