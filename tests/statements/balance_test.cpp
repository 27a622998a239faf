// The balance report: the summary by class and section for the year and
// for a period, the period figures written into the account records (and
// nothing else of them), the period dialog, a printer that cannot be
// opened, and the printed reports against golden files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "records/account_record.h"
#include "records/text_slot.h"
#include "statements/quorvent/balance_sheet.h"
#include "statements/statements_run.h"
#include "support/record_fields.h"

namespace {

using namespace statements_test;

// Item 3, the balance submenu's entry by its hotkey.
std::string balance(const std::string& entry, const std::string& answers) {
  return "\"3\" \"" + entry + "\" " + answers;
}

// The bytes of an account record outside the period figures: the first
// byte of spare_text and bytes 240 to 255.
bool same_but_period_figures(const records::AccountRecord& a, const records::AccountRecord& b) {
  records::AccountRecord x = a;
  records::AccountRecord y = b;
  x.spare_text[0] = y.spare_text[0] = 0;
  x.period_debit = y.period_debit = 0;
  x.period_credit = y.period_credit = 0;
  return std::memcmp(&x, &y, sizeof x) == 0;
}

// A screen rule: 96 single horizontal lines.
std::string rule() {
  std::string r;
  for (int i = 0; i < 96; ++i) r += "\u2500";
  return r;
}

// The ledger with old period figures and a spare text on every account.
test_support::CompanyFixture ledger_with_old_period_figures() {
  auto company = ledger_company();
  for (auto& a : company.accounts) {
    a.period_debit = 11.11;
    a.period_credit = 22.22;
    std::memcpy(a.spare_text, "ABCDEFG", 8);
  }
  return company;
}

TEST(BalanceSummary, WholeYearByClassAndSection) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, balance("y", "\"n\" <Screen> <Enter> \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& s = run.screen(0);
  // Seventeen rows fill the window, the first of them still on it.
  EXPECT_EQ(s.text(5), "1 Assets                                16'503.00       3'300.00      13'203.00  164%      5'000");
  EXPECT_EQ(s.text(6), "2 Liabilities                                0.00       2'340.00      -2'340.00  -22%     -3'000");
  EXPECT_EQ(s.text(7), rule());
  // Balance sheet: debit above credit is a profit; profit and loss:
  // credit above debit is a profit.
  EXPECT_EQ(s.text(8), "Profit                                  16'503.00       5'640.00      10'863.00  443%      2'000");
  EXPECT_EQ(s.text(10), "3 Income                                     0.00      12'962.50     -12'962.50  -35%    -20'000");
  EXPECT_EQ(s.text(11), "4 Expenses                               3'300.00           0.00       3'300.00    0%          0");
  EXPECT_EQ(s.text(17), "Profit                                   3'300.00      12'962.50      -9'662.50  -52%    -20'000");
  // The one-sided entry leaves the year's grand total unbalanced.
  EXPECT_EQ(s.text(20), "Total                                   19'803.00      18'602.50       1'200.50                 ");
  EXPECT_EQ(s.text(21), rule());
}

TEST(BalanceSummary, SectionLabelsFollowTheSignOfTheBalance) {
  auto company = ledger_company();
  // Expenses above income: a loss in the profit and loss section.
  company.account(4000)->debit_total = 50000;
  DataDir data(company);
  auto run = run_quorvent(data, balance("y", "\"n\" <Screen> <Enter> \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.screen(0).text(17, 1, 16), "Loss            ");
}

TEST(BalancePeriod, AMonthWritesThePeriodFiguresAndNothingElse) {
  DataDir data(ledger_with_old_period_figures());
  const auto company = data.load();
  // Period on screen, month 2, no analysis code, summary only.
  auto run = run_quorvent(data, balance("p", typed("2") + " <Enter> \"y\" <Screen> <Enter> \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  // Every entry has both sides in the period sums (the empty side in
  // class 0), so the period's grand total balances.
  EXPECT_EQ(run.screen(0).text(20), "Total                                    6'601.00       6'601.00           0.00                 ");

  const auto after = data.load();
  ASSERT_EQ(after.accounts.size(), company.accounts.size());
  struct Expected {
    int number;
    double debit, credit;
  };
  const std::vector<Expected> expected = {
      {1, 0, 0},       {10, 0, 0},     {1000, 3581, 1100}, {1100, 1920, 0}, {2, 0, 0},     {2000, 0, 780},
      {3, 0, 0},       {3200, 0, 3520.5}, {4, 0, 0},        {4000, 1100, 0}, {4100, 0, 0},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& a = after.accounts[i];
    EXPECT_EQ(a.account_number, expected[i].number);
    EXPECT_DOUBLE_EQ(a.period_debit, expected[i].debit) << a.account_number;
    EXPECT_DOUBLE_EQ(a.period_credit, expected[i].credit) << a.account_number;
    EXPECT_EQ(records::slot_string(a.spare_text), "") << a.account_number;
    EXPECT_EQ(std::string(a.spare_text + 1, 7), std::string("BCDEFG\0", 7)) << "the slot's tail is kept";
    EXPECT_TRUE(same_but_period_figures(a, company.accounts[i])) << a.account_number;
  }
  EXPECT_EQ(std::memcmp(&after.account_header, &company.account_header, sizeof after.account_header), 0);
  ASSERT_EQ(after.entries.size(), company.entries.size());
  EXPECT_EQ(std::memcmp(after.entries.data(), company.entries.data(),
                        after.entries.size() * sizeof(records::JournalRecord)),
            0);
}

TEST(BalancePeriod, DatesAndAnalysisCodeLimitThePeriod) {
  DataDir data(ledger_with_old_period_figures());
  // No month; 1 March to the open end; analysis code 5.
  auto run = run_quorvent(data, balance("p", "<Enter> " + date_keys(1, 3, 2024) + " <Enter> " + typed("5") +
                                                 " \"y\" <Enter> \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  auto after = data.load();
  EXPECT_DOUBLE_EQ(after.account(1000)->period_debit, 30.0 * (19 + 23));
  EXPECT_DOUBLE_EQ(after.account(1000)->period_credit, 0);
  EXPECT_DOUBLE_EQ(after.account(2000)->period_credit, 30.0 * (19 + 23));
  EXPECT_DOUBLE_EQ(after.account(3200)->period_credit, 0);
}

TEST(BalancePeriod, AMonthAboveTwelveIsAskedAgain) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, balance("p", typed("13") + " <Screen> " + typed("2") + " <Enter> \"y\" <Enter> \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.screen(0).text(25, 1, static_cast<int>(quorvent_line(169).size())), quorvent_line(169));
  EXPECT_DOUBLE_EQ(data.load().account(4000)->period_debit, 1100);
}

TEST(BalancePeriod, APrinterThatCannotBeOpenedLeavesTheAccountsAsTheyWere) {
  auto company = ledger_with_old_period_figures();
  test_support::put_slot_text(company.company.printer_device_1, "/nonexistent/lpt1");
  DataDir data(company);
  const auto before = test_support::read_file(data.file("MASDAT.001"));
  auto run = run_quorvent(data, balance("i", typed("2") + " <Enter> \"y\" \"0\""), {.snapshot_on_pause = true});
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_TRUE(run.showed(quorvent_line(70)));
  EXPECT_EQ(test_support::read_file(data.file("MASDAT.001")), before);
}

TEST(BalancePeriod, EscAtAClassEndsTheReport) {
  DataDir data(ledger_company());
  // Class 1 lists its two accounts and waits; Esc ends the report.
  auto run = run_quorvent(data, balance("p", typed("2") + " <Enter> \"n\" <Screen> <Esc> <Screen> \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& s = run.screen(0);
  EXPECT_EQ(s.text(5), "1000    Cash                 EUR       3'581.00       1'100.00       2'481.00     3             ");
  EXPECT_EQ(s.text(6), "1100    Bank                 USD       1'920.00           0.00       1'920.00     4             ");
  EXPECT_EQ(s.text(22, 1, 74), "Assets                              5'501.00       1'100.00       4'401.00");
  EXPECT_EQ(run.screen(1).text(25, 1, 13), quorvent_line(13).substr(0, 13));
}

TEST(BalancePrinted, WholeYearAndMonth) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, balance("r", "\"n\" \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  expect_golden(data.printed(), "quorvent_balance_year.txt");

  run = run_quorvent(data, balance("i", typed("2") + " " + typed("5") + " \"n\" \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  expect_golden(data.printed(), "quorvent_balance_month.txt");
}

TEST(BalanceChange, PercentAgainstThePreviousYear) {
  struct Case {
    double balance, previous, shown;
  };
  const std::vector<Case> cases = {
      {150, 100, 50},  {-2340, -3000, -22}, {10863, 2000, 443.15}, {0.009, 1000, 0},
      {500, 0.9, 0},   {500, -0.9, 0},     {500, 0.91, 54845.05},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(statements::change_in_percent(c.balance, c.previous), c.shown, 0.005)
        << c.balance << " against " << c.previous;
}

}  // namespace

namespace {

TEST(BalancePrinted, ALongClassBreaksItsPageWithTheContinuationNote) {
  using namespace statements_test;
  auto company = ledger_company();
  // Twenty more cash accounts, each with one February entry: class 1
  // lists 22 accounts, more than the fifteen lines a page holds.
  for (int k = 1; k <= 20; ++k) {
    company.add_account(1200 + k, "Till " + std::to_string(k));
    company.add_entry(records::pack_date(15, 2, 2024), 1200 + k, 3200, 10.0 * k, "Till");
  }
  DataDir data(company);
  auto run = run_quorvent(data, balance("i", typed("2") + " <Enter> \"n\" \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  const std::string printed = data.printed();
  const std::string note = "  " + std::string(115 - quorvent_line(44).size(), ' ') + quorvent_line(44) + "\n";
  std::size_t at = printed.find(note);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(printed.find(note, at + 1), std::string::npos) << "one break";
  // The next page carries the same class and goes on with the accounts.
  const std::size_t page2 = printed.find("Page     2", at);
  ASSERT_NE(page2, std::string::npos);
  EXPECT_LT(page2, printed.find("<0>2        Liabilities"));
  EXPECT_LT(printed.find("<0>1        Assets", page2), printed.find("1215     Till 15", page2));
  // The next class starts page 3.
  const std::size_t page3 = printed.find("Page     3");
  ASSERT_NE(page3, std::string::npos);
  EXPECT_EQ(printed.find("<0>", page3), printed.find("<0>2        Liabilities"));
}

}  // namespace
