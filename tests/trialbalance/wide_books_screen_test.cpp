// The trial balance's screens over wide books: seven-digit accounts,
// seven-digit record numbers in the currency rows and sums of 13 and 14
// integer digits. Every row stays on its screen row (nothing wraps onto
// the next, so every row of a class is on the screen at its stop), and a
// figure too wide for its field fills the field with '*'.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/wide_books.h"
#include "support/wide_screens.h"
#include "tresk_run.h"

namespace {

using test_support::figure_field;
using test_support::left_field;
using test_support::shown_rows;
using test_support::Snapshot;
using tresk_tests::body_rows;
using tresk_tests::trial_balance_keys;

// The wide books, sorted in number-text order already, with class 1 in
// section 1 and classes 3 and 9 in section 2.
test_support::CompanyFixture books() {
  test_support::CompanyFixture company = test_support::wide_books();
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  company.company.class_section_map = records::ClassSectionMap{};
  company.company.class_section_map.rows[0][1] = records::Section{1};
  company.company.class_section_map.rows[0][3] = records::Section{2};
  company.company.class_section_map.rows[0][9] = records::Section{2};
  return company;
}

// Three figures at columns 50 to 96.
std::string figures(std::string_view d, std::string_view c, std::string_view balance) {
  return figure_field(d, 15) + " " + figure_field(c, 15) + " " + figure_field(balance, 15);
}

// The row of a posting account in layout 0, gross form.
std::string account_row(const std::string& number, const std::string& name, const std::string& currency,
                        std::string_view d, std::string_view c, std::string_view balance) {
  return left_field(number, 7) + " " + left_field(name, 36) + " " + left_field(currency, 3) + " " +
         figures(d, c, balance);
}

// The currency row: the chain's ends, the movement count and the second
// code, the currency figures under the account's figures.
std::string currency_row(const std::string& first, const std::string& last, const std::string& count,
                         std::string_view d, std::string_view c, std::string_view balance) {
  const std::string front = "       " + left_field(first, 6) + " " + left_field(last, 6) + " " + left_field(count, 5) +
                            " " + left_field("0", 3) + " ";
  return left_field(front, 49) + figures(d, c, balance);
}

// The snapshots at the stops of the three classes with amounts (1, 3, 9)
// and at the end of the summary.
std::vector<Snapshot> trial_balance(const std::string& answers) {
  const std::string stops = "<Screen> <Enter> <Screen> <Enter> <Screen> <Enter> <Screen> \"0\"";
  return tresk_tests::run_screens(books(), answers + stops);
}

TEST(TrialBalanceWideBooks, EachAccountAndCurrencyRowKeepsToItsScreenRow) {
  const auto shots = trial_balance(trial_balance_keys(3, true, false, false, 1));
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(body_rows(shots[0]),
            (std::vector<std::string>{
                account_row("1000", "Cash", "EUR", "480.00", "0.00", "480.00"),
                currency_row("1000003", "1000023", "6", "480.00", "0.00", "480.00"),
                account_row("1020", "Bank CHF", "CHF", "*", "480.00", "*"),
                currency_row("1000000", "1000023", "12", "*", "456.00", "*"),
                account_row("1100", "Debtors", "EUR", "*", "0.00", "*"),
                currency_row("1000001", "1000021", "6", "*", "0.00", "*"),
                account_row("1234567", "Seven-digit debtor", "EUR", "600'150.00", "0.00", "600'150.00"),
                currency_row("1000002", "1000022", "6", "600'150.00", "0.00", "600'150.00"),
            }));
  // The class's sums on the prompt rows.
  EXPECT_EQ(shots[0].text(22, 40, 86), figures("*", "480.00", "*"));
  EXPECT_EQ(body_rows(shots[1]), (std::vector<std::string>{
                                     account_row("3000", "Sales", "EUR", "0.00", "*", "*"),
                                     currency_row("1000000", "1000022", "12", "0.00", "*", "*"),
                                 }));
  EXPECT_EQ(shots[1].text(22, 40, 86), figures("0.00", "*", "*"));
  EXPECT_EQ(body_rows(shots[2]), (std::vector<std::string>{
                                     account_row("9999999", "Seven-digit sales", "EUR", "0.00", "*", "*"),
                                     currency_row("1000001", "1000021", "6", "0.00", "*", "*"),
                                 }));
}

// Every layout, gross and net: one row per account and one per its
// currency figures, each a whole screen row whose figures are whole or
// filled.
TEST(TrialBalanceWideBooks, EveryLayoutKeepsItsRowsWithinTheScreen) {
  const std::regex account_start("^[0-9]+ +[A-Z].*");
  const std::regex currency_start("^       [0-9]+ +[0-9]+ .*");
  const std::regex whole_field("^ *(-?[0-9][0-9']*\\.[0-9]{2}|\\*+)?$");
  for (const bool net : {false, true}) {
    for (int layout = 1; layout <= 4; ++layout) {
      const std::string what = "layout entry " + std::to_string(layout) + (net ? ", net" : ", gross");
      const auto shots = trial_balance(trial_balance_keys(3, true, false, net, layout));
      ASSERT_EQ(shots.size(), 4u) << what;
      const std::vector<Snapshot> class_stops(shots.begin(), shots.begin() + 3);
      const auto rows = shown_rows(class_stops, 4, 20);
      ASSERT_EQ(rows.size(), 12u) << what << ": six accounts with their currency rows";
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& row = rows[i];
        EXPECT_TRUE(std::regex_match(row, i % 2 == 0 ? account_start : currency_start)) << what << ": " << row;
        EXPECT_EQ(row.size(), 96u) << what << ": " << row;
        for (const int x : {50, 66, 82})
          EXPECT_TRUE(std::regex_match(row.substr(static_cast<std::size_t>(x - 1), 15), whole_field))
              << what << ", column " << x << ": " << row;
      }
    }
  }
}

TEST(TrialBalanceWideBooks, SummaryRowsAndTheGrandTotalFillFiguresTooWide) {
  const auto shots = tresk_tests::run_screens(books(), trial_balance_keys(3, false, true, false, 1) + "<Screen> \"0\"");
  ASSERT_EQ(shots.size(), 1u);
  const auto rows = body_rows(shots[0]);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], "1  " + left_field("Assets", 30) + " " + std::string(15, ' ') + figures("*", "480.00", "*"));
  EXPECT_EQ(rows[2], left_field(tresk_tests::tresk_line(45), 33) + " " + std::string(15, ' ') +
                         figures("*", "480.00", "*"));
  EXPECT_EQ(rows[4], "3  " + left_field("Revenue", 30) + " " + std::string(15, ' ') + figures("0.00", "*", "*"));
  EXPECT_EQ(rows[5], "9  " + std::string(30, ' ') + " " + std::string(15, ' ') + figures("0.00", "*", "*"));
  EXPECT_EQ(shots[0].text(23, 40, 70), figure_field("*", 15) + " " + figure_field("*", 15));
}

TEST(TrialBalanceWideBooks, TheListByPrefixAndTheQueryShowSevenDigitAccountsAndFillTheirTotals) {
  // Prefix 1: the class with its header, the totals too wide.
  auto shots = tresk_tests::run_screens(books(), "\"5\" \"n\" \"1\" <Enter> <Screen> \"0\"");
  ASSERT_EQ(shots.size(), 1u);
  const auto rows = body_rows(shots[0]);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[4], account_row("1234567", "Seven-digit debtor", "EUR", "600'150.00", "0.00", "600'150.00"));
  EXPECT_EQ(shots[0].text(23, 36, 82), figures("*", "480.00", "*"));

  // The query of the seven-digit sales account: its closing line.
  shots = tresk_tests::run_screens(books(), "\"1\" \"n\" \"9999999\" <Enter> <Screen> \"0\"");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(body_rows(shots[0]),
            (std::vector<std::string>{account_row("9999999", "Seven-digit sales", "EUR", "0.00", "*", "*")}));
  EXPECT_EQ(shots[0].text(23, 1, 36), "9999999 " + left_field("Seven-digit sales", 27) + " ");
  EXPECT_EQ(shots[0].text(23, 40, 83),
            figure_field("0.00", 14) + " " + figure_field("*", 14) + " " + figure_field("*", 14));
}

}  // namespace
