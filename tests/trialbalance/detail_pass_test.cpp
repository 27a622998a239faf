// The trial balance on screen (item 3), run end to end: the questions,
// the sort of an unsorted accounts file, the class detail pass with its
// group and sub-group totals, the row forms of the four layouts, the
// screen pauses and the sums that a pass left before its end leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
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
using tresk_tests::run_screens;
using tresk_tests::trial_balance_keys;
using tresk_tests::tresk_line;

// Classes 1 and 3 with groups, sub-groups and posting accounts, in number
// text order; class 3 has a posting account before its first group.
CompanyFixture grouped_company() {
  // Accounts are added in number-text order, which is why 3000 ("3000" sorts before "31") lands in
  // class 3 before the group 31 and belongs to no group. The trailing figure on Cash box is set
  // but plays no part in the expectations that use this chart.
  CompanyFixture company;
  add(company, 1, "Assets");
  add(company, 10, "Cash and banks");
  add(company, 100, "Cash");
  add(company, 1000, "Cash box", 500, 200, 100);
  add(company, 1001, "Petty cash", 50, 0);
  add(company, 11, "Receivables");
  add(company, 1100, "Customers", 1000, 300);
  add(company, 3, "Revenues");
  add(company, 3000, "Sales", 0, 400);
  add(company, 31, "Other revenues");
  add(company, 3100, "Interest", 0, 25);
  // Marked as already sorted by number text, so the trial balance takes this order as it stands
  // and runs no sort first (see AFileMarkedSortedIsNotSortedAgain).
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  return company;
}

// Group totals close when the account numbers leave the group's prefix: Total Cash comes after
// 1001, and Total Cash and banks follows straight after it because 11 leaves both 100 and 10 at
// once.
TEST(TrialBalanceDetail, GroupsAndSubGroupsCloseWithTheirTotalsWhenTheNumbersLeaveThem) {
  const CompanyFixture company = grouped_company();
  // Class 1 stops at its end, class 2 (no amounts) passes, class 3 stops.
  const auto shots =
      run_screens(company, trial_balance_keys(3, false, false, false, 1) + "<Screen> <Enter> <Screen> <Esc> \"0\"", true);
  // Two snapshots, one for each class that stops at its end: class 1 and class 3. Class 2 has no
  // amounts, so the Enter after the first snapshot carries the pass on to class 3.
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(body_rows(shots[0]),
            (std::vector<std::string>{
                "10      Cash and banks",
                "100     Cash",
                "1000    Cash box                             EUR          500.00          200.00          300.00",
                "1001    Petty cash                           EUR           50.00            0.00           50.00",
                "Total Cash                                                550.00          200.00          350.00",
                "Total Cash and banks                                      550.00          200.00          350.00",
                "11      Receivables",
                "1100    Customers                            EUR        1'000.00          300.00          700.00",
                "Total Receivables                                       1'000.00          300.00          700.00",
            }));
  // The first body row is screen row 4 ("10 Cash and banks"), so row 8 is "Total Cash". Each
  // colour is checked at columns 1 and 96 to show that it spans the whole row width.
  EXPECT_EQ(shots[0].attribute(1, 4), tresk_tests::colour(company, 986)) << "a header row";
  EXPECT_EQ(shots[0].attribute(96, 4), tresk_tests::colour(company, 986));
  EXPECT_EQ(shots[0].attribute(1, 8), tresk_tests::colour(company, 996)) << "a total row";
  EXPECT_EQ(shots[0].attribute(96, 8), tresk_tests::colour(company, 996));
  EXPECT_EQ(shots[0].text(22, 1, 26), "Assets                    ");
  // Class sums are 550 + 1000 = 1550 debit and 200 + 300 = 500 credit, which leaves a balance of
  // 1050.
  EXPECT_EQ(shots[0].text(22, 40, 86), "       1'550.00          500.00        1'050.00");
  EXPECT_EQ(shots[0].text(25, 1, 40), tresk_line(17) + " " + tresk_line(18) +
                                          std::string(40 - tresk_line(17).size() - 1 - tresk_line(18).size(), ' '));

  // The sales before the first group count in no group total: the group
  // of 31 opens with sums of 0.
  EXPECT_EQ(body_rows(shots[1]),
            (std::vector<std::string>{
                "3000    Sales                                EUR            0.00          400.00         -400.00",
                "31      Other revenues",
                "3100    Interest                             EUR            0.00           25.00          -25.00",
                "Total Other revenues                                        0.00           25.00          -25.00",
            }));
}

// Each snapshot is matched against the text line its prompt should show. Up takes the 50 question
// back to 33, Left takes 49 back to 50, and Esc ends at the menu prompt 13. Up on the first
// question also returns to the menu.
TEST(TrialBalanceDetail, QuestionsGoBackWithUpAndLeftAndEndWithEsc) {
  const auto shots = run_screens(grouped_company(),
                                 "\"3\" <Screen> \"y\" <Screen> <Up> <Screen> \"n\" \"n\" <Enter> <Screen> <Left> "
                                 "<Screen> <Esc> <Screen> \"3\" <Up> <Screen> \"0\"");
  ASSERT_EQ(shots.size(), 7u);
  // One prompt for each snapshot, in order; each number is both the prompt's place and the line in
  // TRESK.ENG that the prompt shows.
  const std::vector<int> prompts = {33, 50, 33, 49, 50, 13, 13};
  for (std::size_t i = 0; i < prompts.size(); ++i)
    EXPECT_EQ(tresk_tests::prompt_text(shots[i], prompts[i]), tresk_line(prompts[i])) << "snapshot " << i;
}

// In the net form, each account shows only the side its balance falls on. Take 1000: its 100 debit
// and 250 credit leave 150 in the credit column. The last column is a running balance over the
// class: -150, then -150 again, then -150 + 200 = 50.
TEST(TrialBalanceDetail, NetFormShowsTheSideOfTheBalanceAndTheRunningBalance) {
  CompanyFixture company;
  add(company, 1000, "More credit", 100, 250);
  add(company, 1001, "Even", 40, 40);
  add(company, 1002, "More debit", 300, 100);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  const auto shots = run_screens(company, trial_balance_keys(3, false, false, true, 1) + "<Screen> <Esc> \"0\"");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(body_rows(shots[0]),
            (std::vector<std::string>{
                "1000    More credit                          EUR                          150.00         -150.00",
                "1001    Even                                 EUR                            0.00         -150.00",
                "1002    More debit                           EUR          200.00                           50.00",
            }));
  // The class sums are taken from the net figures, 200 and 150, not from the gross 440 and 390.
  EXPECT_EQ(shots[0].text(22, 40, 86), "         200.00          150.00           50.00") << "the net class sums";
}

// The fixture values are chosen so that 100 in the currency, at a rate of 1.1, gives the 110 of
// the base columns. The second row shows first entry 3, last entry 17, movement count 2 and second
// code 5 ahead of the currency figures.
TEST(TrialBalanceDetail, WithCurrencyRowsEveryPostingAccountGetsItsCurrencyFigures) {
  CompanyFixture company;
  add(company, 10, "Banks");
  auto& account = add(company, 1000, "Dollar account", 110, 0);
  account.currency_index = 1;
  account.debit_total_cur = 100;
  account.first_entry = 3;
  account.last_entry = 17;
  account.movement_count = 2;
  account.second_code = 5;
  test_support::put_currency(company.company, 1, "USD", 1.1);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  const auto shots = run_screens(company, trial_balance_keys(3, true, false, false, 1) + "<Screen> <Esc> \"0\"");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(body_rows(shots[0]),
            (std::vector<std::string>{
                "10      Banks",
                "1000    Dollar account                       USD          110.00            0.00          110.00",
                "       3      17     2     5                              100.00            0.00          100.00",
                "Total Banks                                               110.00            0.00          110.00",
            }));
}

TEST(TrialBalanceDetail, ShareLayoutsShowEachAccountsPartOfTheClassBalance) {
  CompanyFixture company = grouped_company();
  add(company, 5000, "Clearing in", 100, 0);
  add(company, 5001, "Clearing out", 0, 100);
  const auto shots = run_screens(
      company, trial_balance_keys(3, false, false, false, 2) + "<Screen> <Enter> <Enter> <Screen> <Esc> \"0\"");
  // Two snapshots from two Enters: the first Enter passes the class 3 stop without a snapshot, and
  // the second reaches class 5.
  ASSERT_EQ(shots.size(), 2u);
  // Each share is the account's balance over the class balance of 1050: 300/1050 = 28.57, 50/1050
  // = 4.76 and 700/1050 = 66.67. The group totals add their accounts' shares, so Cash comes to
  // 28.57 + 4.76 = 33.33.
  EXPECT_EQ(body_rows(shots[0]),
            (std::vector<std::string>{
                "10      Cash and banks",
                "100     Cash",
                "1000    Cash box                       28.57 EUR          500.00          200.00          300.00",
                "1001    Petty cash                      4.76 EUR           50.00            0.00           50.00",
                "Total Cash                                 33.33          550.00          200.00          350.00",
                "Total Cash and banks             33.33                    550.00          200.00          350.00",
                "11      Receivables",
                "1100    Customers                      66.67 EUR        1'000.00          300.00          700.00",
                "Total Receivables                66.67                  1'000.00          300.00          700.00",
            }));
  // Class 5 nets to 100 - 100 = 0, and each account's share shows 0.00.
  EXPECT_EQ(body_rows(shots[1]),
            (std::vector<std::string>{
                "5000    Clearing in                     0.00 EUR          100.00            0.00          100.00",
                "5001    Clearing out                    0.00 EUR            0.00          100.00         -100.00",
            }))
      << "a class balance of 0 gives every account a share of 0";
}

// The third figure given to add is the previous-year balance. Up gives 120/100 = 120.00% with word
// 77, Down gives 80.00% with word 78, and Same gives 100.00% with word 79. New has no
// previous-year balance, so its comparison stays blank.
TEST(TrialBalanceDetail, PreviousYearLayoutNamesTheChangeOfEachClass) {
  CompanyFixture company;
  add(company, 1000, "Up", 120, 0, 100);
  add(company, 2000, "Down", 80, 0, 100);
  add(company, 3000, "Same", 100, 0, 100);
  add(company, 4000, "New", 50, 0, 0);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  const auto shots = run_screens(
      company, trial_balance_keys(3, false, false, false, 4) +
                   "<Screen> <Enter> <Screen> <Enter> <Screen> <Enter> <Screen> <Esc> \"0\"");
  ASSERT_EQ(shots.size(), 4u);
  // Each word is padded to 16 characters and then cut to 15, so that a long text line still fits
  // the comparison field.
  const std::string word_up = tresk_line(77) + std::string(16 - tresk_line(77).size(), ' ');
  const std::string word_down = tresk_line(78) + std::string(16 - tresk_line(78).size(), ' ');
  const std::string word_same = tresk_line(79) + std::string(16 - tresk_line(79).size(), ' ');
  EXPECT_EQ(shots[0].text(23, 40, 71), "         120.00% " + word_up.substr(0, 15));
  EXPECT_EQ(shots[1].text(23, 40, 71), "          80.00% " + word_down.substr(0, 15));
  EXPECT_EQ(shots[2].text(23, 40, 71), "         100.00% " + word_same.substr(0, 15));
  EXPECT_EQ(shots[3].text(23, 40, 71), std::string(32, ' ')) << "no previous year: the place stays empty";
  // Columns 72 to 86 of row 23 hold the class's previous-year balance, 100.00 for class 1.
  EXPECT_EQ(shots[0].text(23, 72, 86), "         100.00");
  EXPECT_EQ(shots[0].text(23, 1, 32), tresk_line(59) + std::string(32 - tresk_line(59).size(), ' '));
  EXPECT_EQ(body_rows(shots[0]).at(0),
            "1000    Up                            120.00 EUR          120.00            0.00          120.00");
  EXPECT_EQ(body_rows(shots[3]).at(0),
            "4000    New                             0.00 EUR           50.00            0.00           50.00");
}

// Seventeen accounts overflow the 16 body rows: the screen pauses after 1015 with prompt 17, and
// Esc at that pause ends the item rather than going on to the seventeenth row.
TEST(TrialBalanceDetail, TheSixteenthRowPausesAndEscThereEndsTheItem) {
  CompanyFixture company;
  for (int i = 0; i < 17; ++i) add(company, 1000 + i, "Account " + std::to_string(i), 1, 0);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  const auto shots =
      run_screens(company, trial_balance_keys(3, false, false, false, 1) + "<Screen> <Esc> <Screen> \"0\"");
  ASSERT_EQ(shots.size(), 2u);
  const auto rows = body_rows(shots[0]);
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows.back().substr(0, 20), "1015    Account 15  ");
  EXPECT_EQ(tresk_tests::prompt_text(shots[0], 17), tresk_line(17));
  EXPECT_EQ(tresk_tests::prompt_text(shots[1], 13), tresk_line(13)) << "back at the menu";
  EXPECT_EQ(shots[1].text(23, 1, static_cast<int>(tresk_line(59).size())), tresk_line(59))
      << "the class heading stays: no grand total";
}

// The class rows of the summary (rows that begin with a class digit).
std::vector<std::string> summary_class_rows(const Snapshot& s) {
  // Class rows read like "1  Assets": a digit and then a blank. An account row such as "1000" has
  // a digit in its second place, so it is left out.
  std::vector<std::string> rows;
  for (const auto& row : body_rows(s))
    if (row[0] >= '1' && row[0] <= '9' && row[1] == ' ') rows.push_back(row);
  return rows;
}

// The net pass left with Esc leaves no sums behind, so the first summary sums the file gross: 1550
// debit and 500 credit. The full net pass ends with 1050 debit and 0 credit, because every account
// here nets on the debit side: 300 + 50 + 700. Those net sums are what the following summary-only
// run shows.
TEST(TrialBalanceDetail, APassLeftBeforeItsEndIsSummedAgainFromTheFileAtTheNextRun) {
  // A net pass of class 1 left at its end stop; the next summary-only run
  // sums the file again (gross). A net pass run to its end leaves its net
  // sums to the summary-only run that follows.
  const std::string left_pass = trial_balance_keys(3, false, false, true, 1) + "<Esc> ";
  const std::string summary = trial_balance_keys(3, false, true, false, 1) + "<Screen> ";
  const std::string full_net = trial_balance_keys(3, false, false, true, 1) + "<Enter> <Enter> <Screen> ";
  // Three snapshots: the first summary, the screen at the end of the full net pass, and the second
  // summary.
  const auto shots = run_screens(grouped_company(), left_pass + summary + full_net + summary + "\"0\"");
  ASSERT_EQ(shots.size(), 3u);
  const std::string gross_1 = "1  Assets                                               1'550.00          500.00        1'050.00";
  const std::string net_1 = "1  Assets                                               1'050.00            0.00        1'050.00";
  EXPECT_EQ(summary_class_rows(shots[0]).at(0), gross_1);
  EXPECT_EQ(summary_class_rows(shots[1]).at(0), net_1) << "the summary after a net pass";
  EXPECT_EQ(summary_class_rows(shots[2]).at(0), net_1) << "the next summary-only run";
}

TEST(TrialBalanceDetail, AnUnsortedFileIsSortedInNumberTextOrderFirst) {
  TempDir dir;
  CompanyFixture company;
  // In number-text order the numbers sort as 1, 10, 100, 1000, 2000, which is also their numeric
  // order here.
  for (int n : {2000, 1000, 10, 1, 100}) add(company, n, "Account " + std::to_string(n));
  company.account_header.state_word = records::AccountFileState::sorted_by_accounts_program;
  tresk_tests::install(dir, company);
  const auto result = tresk_tests::run_tresk(dir, "\"3\" <Esc> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  const CompanyFixture after = tresk_tests::reload(dir);
  std::vector<int> numbers;
  for (const auto& a : after.accounts) numbers.push_back(a.account_number);
  EXPECT_EQ(numbers, (std::vector<int>{1, 10, 100, 1000, 2000}));
  EXPECT_EQ(after.account_header.state_word, records::AccountFileState::sorted_by_number_text);
  // The sort's temporary copy of the chart is gone once the sort has finished.
  EXPECT_FALSE(std::filesystem::exists(dir.file("MASTMP.001")));
  // Entry 3 carrying the name "Account 1000" shows that each name moved with its number and was
  // not left at its old place.
  EXPECT_EQ(after.accounts[3].account_name, std::string("Account 1000")) << "records move whole";
}

TEST(TrialBalanceDetail, AFileMarkedSortedIsNotSortedAgain) {
  TempDir dir;
  CompanyFixture company;
  for (int n : {2000, 1000}) add(company, n, "A");
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  tresk_tests::install(dir, company);
  tresk_tests::run_tresk(dir, "\"3\" <Esc> \"0\"");
  // The file is marked sorted although 2000 stands before 1000, and it stays in that order because
  // no sort runs.
  EXPECT_EQ(tresk_tests::reload(dir).accounts[0].account_number, 2000);
}

// Whether a snapshot shows the text anywhere.
bool on_screen(const test_support::Snapshot& shot, const std::string& text) {
  // Every snapshot row is searched for the text anywhere along it, not only at its start.
  for (const auto& row : shot.rows)
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// A copy of the chart that a stopped sort kept is not the sort's to write
// over: the sort says it is there and sorts nothing, the copy stays byte
// for byte, and the trial balance stops there, as when no copy can be
// made: its group totals would be those of an unsorted chart. The sort's
// box does not stay under the message.
TEST(TrialBalanceDetail, ACopyOfTheChartLeftByAStoppedSortIsKeptAndNothingIsSorted) {
  TempDir dir;
  CompanyFixture company;
  for (int n : {2000, 1000}) add(company, n, "A");
  // With accounts added or removed, the state calls for a sort, so the kept copy is met before any
  // question is asked.
  company.account_header.state_word = records::AccountFileState::accounts_added_or_removed;
  tresk_tests::install(dir, company);
  // A second chart, numbered 3000, 1000, 2000, is written and then renamed to MASTMP.001. The real
  // company is installed again afterwards, so MASDAT.001 is a fresh chart beside the kept copy.
  CompanyFixture kept_chart;
  for (int n : {3000, 1000, 2000}) add(kept_chart, n, "Kept");
  kept_chart.write(dir.path());
  std::filesystem::rename(dir.file("MASDAT.001"), dir.file("MASTMP.001"));
  tresk_tests::install(dir, company);
  // Both files are read before the run so that they can be compared byte for byte afterwards.
  const auto copy = test_support::read_file(dir.file("MASTMP.001"));
  const auto chart = test_support::read_file(dir.file("MASDAT.001"));
  const auto result = tresk_tests::run_tresk(dir, "\"3\" <Screen> <Esc> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(tresk_tests::messages_shown(result, 90), 1);
  bool named = false;
  for (const auto& s : test_support::parse_snapshots(result.screens))
    named = named || s.text(25, 41, 96).find(tresk_line(90) + " MASTMP.001") == 0;
  EXPECT_TRUE(named) << "the message names the copy";
  const auto shots = tresk_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(tresk_tests::prompt_text(shots[0], 33), tresk_line(33)) << "no question follows";
  EXPECT_FALSE(on_screen(shots[0], tresk_line(56))) << "the sort's box is gone";
  EXPECT_EQ(test_support::read_file(dir.file("MASTMP.001")), copy);
  EXPECT_EQ(test_support::read_file(dir.file("MASDAT.001")), chart);
}

TEST(TrialBalanceDetail, WhenTheSortCopyCannotBeMadeTheTrialBalanceStops) {
  TempDir dir;
  CompanyFixture company;
  for (int n : {2000, 1000}) add(company, n, "A");
  company.account_header.state_word = records::AccountFileState::accounts_added_or_removed;
  tresk_tests::install(dir, company);
  // A directory takes the copy's name, so the sort cannot create its copy there.
  std::filesystem::create_directory(dir.file("MASTMP.001"));
  const auto result = tresk_tests::run_tresk(dir, "\"3\" <Screen> <Esc> \"0\"");
  EXPECT_EQ(tresk_tests::messages_shown(result, 58), 1);
  const auto shots = tresk_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(tresk_tests::prompt_text(shots[0], 33), tresk_line(33)) << "no question follows";
  EXPECT_FALSE(on_screen(shots[0], tresk_line(56))) << "the sort's box is gone";
  const CompanyFixture after = tresk_tests::reload(dir);
  EXPECT_EQ(after.accounts[0].account_number, 2000);
  // The order and the state word both stay as they were: 2000 is still first and the chart is
  // still marked with accounts added or removed.
  EXPECT_EQ(after.account_header.state_word, records::AccountFileState::accounts_added_or_removed);
}

}  // namespace
