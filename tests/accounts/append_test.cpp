// Appending accounts through the account form, end to end: what lands in
// the accounts file, the fields each level of account is asked, the
// checks of the number field and the take-back of the last account.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/voridi_run.h"
#include "records/text_slot.h"

namespace {

using namespace voridi_tests;
using test_support::parse_snapshots;

// Item 1, then the keys of the form.
std::string append(const std::string& form_keys) { return "\"1\" " + form_keys + " <Esc> \"0\""; }

// Starts from a two-account chart (1001 and 1002, as the checks show) whose header state is
// sorted_by_number_text; appending must change that state to accounts_added_or_removed.
TEST(VoridiAppend, ThreeAccountsAreWrittenAsTheNextRecordsWithTheHeaderRewritten) {
  auto company = company_of(2);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  VoridiDir d(company);
  // A posting account: number, category 5, name, third 7, second 8, VAT 0,
  // currency 0; a class header (name only); a posting account whose number
  // repeats the first one's (refused, line 30) and is typed again.
  const std::string keys =
      "\"4000\" <Enter> \"5\" <Enter> \"Sales\" <Enter> \"7\" <Enter> \"8\" <Enter> \"0\" <Enter> \"0\" <Enter> "
      "\"4\" <Enter> <Enter> <Enter> \"Revenue\" <Enter> "
      "\"4000\" <Enter> \"4010\" <Enter> <Enter> <Enter> \"Other sales\" <Enter> <Enter> <Enter> <Enter> <Enter> "
      "<Enter> <Enter> <Enter> <Enter>";
  const auto result = d.run(append(keys));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(30)));
  const auto after = d.load();
  // The new accounts follow the old ones in the order typed, unsorted (4 after 4000), and the
  // refused duplicate leaves no record.
  EXPECT_EQ(account_numbers(after), (std::vector<int>{1001, 1002, 4000, 4, 4010}));
  EXPECT_EQ(after.account_header.state_word, records::AccountFileState::accounts_added_or_removed);
  // Record 2 is the first appended one, since company_of(2) fills records 0 and 1.
  const auto& sales = after.accounts[2];
  EXPECT_EQ(records::slot_string(sales.account_name), "Sales");
  EXPECT_EQ(sales.category_code, 5);
  EXPECT_EQ(sales.third_code, 7);
  EXPECT_EQ(sales.second_code, 8);
  EXPECT_EQ(sales.default_vat_code, 0);
  EXPECT_EQ(sales.currency_index, 0);
  // For number 4 the keys give two Enters and then the name, so category stays 0, and the third
  // code, never typed, is 0.
  const auto& revenue = after.accounts[3];
  EXPECT_EQ(records::slot_string(revenue.account_name), "Revenue");
  EXPECT_EQ(revenue.category_code, 0) << "Enter twice recalls the preset 0";
  EXPECT_EQ(revenue.third_code, 0);
  // The name field offers the name last shown or added.
  EXPECT_EQ(records::slot_string(after.accounts[4].account_name), "Other sales");
}

// A number of 0 is asked again without a message; the later Enters take the offered name, which
// for this chart is the existing account's name.
TEST(VoridiAppend, TheNameFieldOffersTheLastAccountsNameAndZeroNumbersAreAskedAgain) {
  VoridiDir d(company_of(1));
  const auto result =
      d.run(append("\"0\" <Enter> \"2000\" <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> "
                   "<Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter>"));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_FALSE(message_shown(result, voridi_line(32))) << "0 is asked again without a message";
  const auto after = d.load();
  ASSERT_EQ(account_numbers(after), (std::vector<int>{1001, 2000}));
  EXPECT_EQ(records::slot_string(after.accounts[1].account_name), "Account 1001");
}

// The first account gets VAT code 3, so a linked account (2200) is asked; the second gets no VAT
// code and keeps 2200 from the account before it, not the chart's 9999.
TEST(VoridiAppend, AVatCodeAsksTheLinkedAccountAndNoVatCodeKeepsTheBuffersOne) {
  auto company = company_of(1);
  company.accounts[0].linked_account = 9999;
  VoridiDir d(company);
  const auto result = d.run(
      append("\"5000\" <Enter> <Right> \"Costs\" <Enter> <Right> <Right> \"3\" <Enter> \"2200\" <Enter> \"1\" <Enter> "
             "\"5100\" <Enter> <Right> \"More costs\" <Enter> <Right> <Right> <Right> <Right>"));
  ASSERT_EQ(result.exit_status, 0);
  const auto after = d.load();
  ASSERT_EQ(account_numbers(after), (std::vector<int>{1001, 5000, 5100}));
  EXPECT_EQ(after.accounts[1].default_vat_code, 3);
  EXPECT_EQ(after.accounts[1].linked_account, 2200);
  EXPECT_EQ(after.accounts[1].currency_index, 1);
  EXPECT_EQ(after.accounts[2].default_vat_code, 0);
  EXPECT_EQ(after.accounts[2].linked_account, 2200) << "kept from the account added before";
}

TEST(VoridiAppend, AGroupNumberEndsTheFormAfterTheName) {
  VoridiDir d(company_of(0));
  const auto result = d.run(append("\"123\" <Enter> \"4\" <Enter> \"Group\" <Enter> <Screen>"));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(last_screen(result).text(25, 1, static_cast<int>(voridi_line(21).size())), voridi_line(21))
      << "the next account's number is asked at once";
  const auto after = d.load();
  ASSERT_EQ(account_numbers(after), (std::vector<int>{123}));
  EXPECT_EQ(after.accounts[0].category_code, 4);
  EXPECT_EQ(after.accounts[0].third_code, 0);
  EXPECT_EQ(after.accounts[0].currency_index, 0);
}

// 12 is refused and rings the bell, then 11 is taken.
TEST(VoridiAppend, ACurrencyOutsideTheTableIsAskedAgain) {
  VoridiDir d(company_of(0));
  const auto result =
      d.run(append("\"1000\" <Enter> <Right> \"Cash\" <Enter> <Right> <Right> <Right> \"12\" <Enter> \"11\" <Enter>"));
  ASSERT_EQ(result.exit_status, 0);
  const auto after = d.load();
  ASSERT_EQ(account_numbers(after), (std::vector<int>{1000}));
  EXPECT_EQ(after.accounts[0].currency_index, 11);
  EXPECT_NE(result.events.find("bell"), std::string::npos);
}

TEST(VoridiAppend, TakeBackOffersTheLastAccountAgain) {
  VoridiDir d(company_of(3));
  // Up in the number field, Y: account 1003 leaves the file; Enter twice
  // brings its number back, Enter twice its name.
  const auto result =
      d.run(append("<Up> \"y\" <Screen> <Enter> <Enter> <Enter> <Enter> <Enter> <Screen> <Esc>"), true);
  ASSERT_EQ(result.exit_status, 0);
  // shots[0] is the screen after the Y, shots[1] after the five Enters.
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 2u);
  EXPECT_EQ(shots[0].text(20, 12, 23), "Account 1003") << "the taken-back row on the input row";
  EXPECT_EQ(shots[0].text(20, 93, 96), "   3");
  EXPECT_EQ(shots[0].attribute(12, 20) & 0xF0, colour(d.load(), 991) & 0xF0);
  EXPECT_EQ(shots[0].text(20, 1, 7), "///////") << "the number is asked again";
  EXPECT_EQ(shots[0].text(19, 12, 23), "Account 1002") << "the band moved down";
  EXPECT_EQ(shots[1].text(20, 1, 7), "1003   ");
  EXPECT_EQ(shots[1].text(20, 12, 23), "Account 1003") << "its name offered again";
  const auto after = d.load();
  // Esc leaves the form before the account is complete, so 1003 stays out of the file.
  EXPECT_EQ(account_numbers(after), (std::vector<int>{1001, 1002}));
}

// Taking back 1003 and then confirming every offered field puts it back, so the chart again reads
// 1001, 1002, 1003.
TEST(VoridiAppend, TakeBackThenTheSameAccountRetypedLandsInTheSameRecord) {
  VoridiDir d(company_of(3));
  const auto result = d.run(append("<Up> \"Y\" <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Right> <Right> "
                                   "<Right> <Right>"));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(account_numbers(d.load()), (std::vector<int>{1001, 1002, 1003}));
}

TEST(VoridiAppend, TakeBackRefusesAnAccountWithTotalsAndAnswersOtherThanYes) {
  auto company = company_of(3);
  company.accounts[2].credit_total = 15.0;
  VoridiDir d(company);
  const auto result = d.run(append("<Up> \"N\" <Up> \"Y\""));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(32)));
  const auto after = d.load();
  EXPECT_EQ(account_numbers(after), (std::vector<int>{1001, 1002, 1003}));
}

// With no accounts the take-back leaves the count at 0 and the program exits normally.
TEST(VoridiAppend, TakeBackOnAnEmptyChartRemovesNothing) {
  VoridiDir d(company_of(0));
  const auto result = d.run(append("<Up> \"Y\""));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(d.load().account_header.account_count, 0);
}

// The accounts header counts the chart: when it cannot be written (its
// message is shown), the program goes on with the accounts the header
// counts, so that what it shows is what the file holds for every program.
// The chart is looked up afterwards in the browser.
TEST(VoridiAppend, AHeaderThatCannotBeWrittenLeavesTheChartAsTheFileCountsIt) {
  // failure names the write that TAVIRO_FAIL_IO makes fail (write:2 in the append case, write:1 in
  // the take-back case); looked_up is the number then typed into the browser, and in_chart whether
  // the browser finds it.
  struct Case {
    const char* what;
    std::string keys;
    std::string failure;  // the header's write
    std::string looked_up;
    bool in_chart;
  };
  const Case cases[] = {
      {"an account appended but not counted is not in the chart",
       "\"1\" \"4300\" <Enter> \"5\" <Enter> \"Postage\" <Enter> \"7\" <Enter> \"8\" <Enter> \"0\" <Enter> "
       "\"0\" <Enter>",
       "write:2", "4300", false},
      {"an account taken back but still counted stays in the chart", "\"1\" <Up> \"Y\"", "write:1", "1002", true},
  };
  for (const Case& c : cases) {
    VoridiDir d(company_of(2));
    const auto result = d.run(c.keys + " <Esc> \"2\" \"" + c.looked_up + "\" <Enter> <Esc> <Esc> \"0\"", false,
                              {{"TAVIRO_FAIL_IO", c.failure}});
    ASSERT_EQ(result.exit_status, 0) << c.what;
    EXPECT_TRUE(message_shown(result, voridi_line(137))) << c.what << ": the failed write is told";
    EXPECT_EQ(message_shown(result, voridi_line(31)), !c.in_chart) << c.what;
    // Both cases leave the file with the two original accounts.
    EXPECT_EQ(account_numbers(d.load()), (std::vector<int>{1001, 1002})) << c.what;
  }
}

TEST(VoridiAppend, AFullFileRefusesTheForm) {
  VoridiDir d(company_of(4999));
  const auto result = d.run("\"1\" \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(58)));
}

}  // namespace

namespace {

TEST(VoridiAppend, DownInTheCurrencyFieldOpensTheCurrencyTableAndItsChangesAreUsedAtOnce) {
  VoridiDir d(company_of(0));
  const auto result =
      d.run(append("\"1000\" <Enter> <Right> \"Cash\" <Enter> <Right> <Right> <Right> <Down> <Screen> <Enter> <Screen> <Enter> "
                   "\"USD\" <Enter> <Ctrl-X> \"1.25\" <Enter> <Esc> \"1\" <Enter> <Screen>"));
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  // Three snapshots: in the editor, at the rate prompt, and back in the form.
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_NE(shots[0].text(6, 8, 36).find(voridi_line(132)), std::string::npos) << "the editor's title";
  EXPECT_EQ(shots[0].text(25, 1, static_cast<int>(voridi_line(133).size())), voridi_line(133));
  EXPECT_EQ(shots[1].text(25, 1, static_cast<int>(voridi_line(143).size())), voridi_line(143)) << "the rate prompt";
  EXPECT_EQ(shots[2].text(19, 52, 54), "USD") << "the new code shown for the account";
  const auto after = d.load();
  EXPECT_EQ(records::currency_code(after.company, 1), "USD");
  EXPECT_EQ(records::currency_rate(after.company, 1), 1.25);
  ASSERT_EQ(account_numbers(after), (std::vector<int>{1000}));
  EXPECT_EQ(after.accounts[0].currency_index, 1);
}

}  // namespace
