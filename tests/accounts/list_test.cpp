// The account list end to end: questions and filters, the totals and the
// balance check on the screen, and the printed list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/voridi_run.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace {

using namespace voridi_tests;
using test_support::parse_snapshots;

// Item 4 or 5 with the three answers, prefix and category.
std::string list(int item, const std::string& answers, const std::string& prefix, const std::string& category) {
  // The script opens the item and then sends one key per answer character, so list(4, "YYY", "2",
  // "") gives "\"4\" \"Y\" \"Y\" \"Y\" \"2\" <Enter> <Enter> ".
  std::string keys = "\"" + std::to_string(item) + "\" ";
  for (char c : answers) keys += std::string("\"") + c + "\" ";
  // An empty prefix or category sends only <Enter>, leaving that filter blank.
  keys += (prefix.empty() ? "" : "\"" + prefix + "\" ") + "<Enter> ";
  keys += (category.empty() ? "" : "\"" + category + "\" ") + "<Enter> ";
  return keys;
}

// Row 22 from column 28: difference, debit and credit.
std::string totals_row(const test_support::Snapshot& shot) { return shot.text(22, 28, 74); }

// Over all six accounts the debits are 100 and the credits 80, so the full totals row reads a
// difference of 20.00, then 100.00 and 30 + 50 = 80.00.
test_support::CompanyFixture mixed_company() {
  test_support::CompanyFixture c;
  struct A {
    int number;
    double debit, credit;
    int category;
  };
  // The numbers are not in order and share the leading digit 2 at different lengths; only 3000
  // lacks it. Accounts 20, 2000 and 3000 carry category 5.
  for (const A& a : std::vector<A>{{2, 0, 0, 0},
                                   {20, 0, 0, 5},
                                   {2000, 100, 0, 5},
                                   {2100, 0, 30, 0},
                                   {3000, 0, 50, 5},
                                   {200, 0, 0, 0}}) {
    auto& r = c.add_account(a.number, "Account " + std::to_string(a.number));
    r.debit_total = a.debit;
    r.credit_total = a.credit;
    r.category_code = static_cast<std::uint8_t>(a.category);
  }
  return c;
}

// With prefix "2" the list keeps 2, 20, 2000, 2100 and 200 in file order. The totals cover only
// those rows: debit 100, credit 30, difference 70. Even so, no balance warning appears.
TEST(VoridiList, APrefixChoosesAccountsAndTheirTotalsWithoutABalanceCheck) {
  VoridiDir d(mixed_company());
  const auto result = d.run(list(4, "YYY", "2", "") + "<Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shot = last_screen(result);
  EXPECT_EQ(shot.text(5, 1, 4), "2   ");
  EXPECT_EQ(shot.text(6, 1, 4), "20  ");
  EXPECT_EQ(shot.text(7, 1, 4), "2000");
  EXPECT_EQ(shot.text(8, 1, 4), "2100");
  EXPECT_EQ(shot.text(9, 1, 4), "200 ");
  // A blank row 10 shows the list stopped after five rows.
  EXPECT_EQ(shot.text(10, 1, 4), "    ") << "3000 is left out";
  EXPECT_EQ(shot.text(22, 1, static_cast<int>(voridi_line(36).size())), voridi_line(36));
  EXPECT_EQ(totals_row(shot), "          70.00          100.00           30.00");
  EXPECT_FALSE(message_shown(result, voridi_line(55)));
}

TEST(VoridiList, ACategoryChoosesTheRowsButTheTotalsCoverEveryAccount) {
  VoridiDir d(mixed_company());
  const auto result = d.run(list(4, "YYY", "", "5") + "<Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shot = last_screen(result);
  EXPECT_EQ(shot.text(5, 1, 4), "20  ");
  EXPECT_EQ(shot.text(6, 1, 4), "2000");
  EXPECT_EQ(shot.text(7, 1, 4), "3000");
  EXPECT_EQ(shot.text(8, 1, 4), "    ");
  EXPECT_EQ(totals_row(shot), "          20.00          100.00           80.00");
  EXPECT_TRUE(message_shown(result, voridi_line(55)));
}

// Rows 5 and 7 hold 2000 and 3000. The totals are unchanged from the unfiltered list.
TEST(VoridiList, HeadersLeftOutAndTheShortLayout) {
  VoridiDir d(mixed_company());
  const auto result = d.run(list(4, "YNN", "", "") + "<Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shot = last_screen(result);
  EXPECT_EQ(shot.text(5, 1, 4), "2000");
  EXPECT_EQ(shot.text(5, 44, 59), "       EUR      ") << "the short layout: the account's currency";
  EXPECT_EQ(shot.text(7, 1, 4), "3000");
  EXPECT_EQ(totals_row(shot), "          20.00          100.00           80.00");
}

TEST(VoridiList, TheBalanceCheckAllowsLessThanACent) {
  struct Case {
    double debit, credit;
    bool warned;
  };
  // A difference of exactly one cent (100 against 99.99) warns. Differences of 0.009 and of zero
  // do not.
  for (const Case& k : std::vector<Case>{{100.0, 99.99, true}, {0.009, 0.0, false}, {100.0, 100.0, false}}) {
    test_support::CompanyFixture c;
    c.add_account(1000, "Cash").debit_total = k.debit;
    c.add_account(3000, "Sales").credit_total = k.credit;
    VoridiDir d(c);
    // No <Screen> key is sent here, so only the shown messages are checked.
    const auto result = d.run(list(4, "YYY", "", "") + "\"0\"");
    ASSERT_EQ(result.exit_status, 0);
    EXPECT_EQ(message_shown(result, voridi_line(55)), k.warned) << k.debit << " " << k.credit;
  }
}

TEST(VoridiList, PagesPauseAndEscThereEndsWithoutTotals) {
  VoridiDir d(company_of(40));
  const auto result = d.run(list(4, "YYY", "", "") + "<Screen> \" \" <Screen> <Esc> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  // Three screens are expected: the first page, the second page and the screen after Esc.
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].text(20, 1, 4), "1016");
  EXPECT_EQ(shots[0].text(25, 1, static_cast<int>(voridi_line(17).size())), voridi_line(17));
  EXPECT_EQ(shots[1].text(5, 1, 4), "1017");
  EXPECT_EQ(shots[1].text(20, 1, 4), "1032");
  EXPECT_EQ(shots[2].text(22, 1, 10), "          ") << "no totals";
}

TEST(VoridiList, EscAndUpInTheQuestions) {
  VoridiDir d(mixed_company());
  // Up on question 2 goes back to question 1; Up on question 1 leaves.
  const auto result = d.run("\"4\" \"Y\" <Up> <Screen> <Up> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].text(25, 1, static_cast<int>(voridi_line(33).size())), voridi_line(33));
  EXPECT_EQ(shots[1].text(25, 1, static_cast<int>(voridi_line(13).size())), voridi_line(13));
}

// The printer of the fixture: device "lpt1" in the data directory, with
// visible control strings in the slots the list sends.
test_support::CompanyFixture printing_company(int line_width) {
  auto c = mixed_company();
  // Index 2 is account 2000, which gets a second currency with its own totals at a rate of 1.1.
  c.accounts[2].currency_index = 1;
  c.accounts[2].debit_total_cur = 110.0;
  c.accounts[2].credit_total_cur = 0.5;
  test_support::put_currency(c.company, 1, "USD", 1.1);
  c.company.printer_profiles[0].line_width = static_cast<std::uint8_t>(line_width);
  c.company.printer_profiles[0].left_margin = 2;
  // The visible names make every control code readable in the printed file and the golden file.
  // Slots 6 and 7 stay empty and print nothing.
  const char* names[] = {"<AL>", "</AL>", "<C>", "<EJ>", "<T>", "</T>", "", "", "-", "<SJ>", "<SP>", "<EP>"};
  for (int slot = 0; slot < 12; ++slot) test_support::put_printer_code(c.company, 0, slot, names[slot]);
  test_support::put_slot_text(c.company.address_lines[0], "Firm Ltd");
  test_support::put_slot_text(c.company.note_line, "a note");
  return c;
}

TEST(VoridiList, ThePrintedListMatchesItsGoldenFile) {
  VoridiDir d(printing_company(136));
  const auto result = d.run(list(5, "NYY", "", "") + "\"0\"");
  ASSERT_EQ(result.exit_status, 0);
  // The list goes to the file lpt1 in the company directory.
  const std::string printed = test_support::read_file(d.file("lpt1"));
  const std::string golden_path = std::string(SUITE_SOURCE_DIR) + "/tests/accounts/golden/account_list.txt";
  // With UPDATE_GOLDEN set, the golden file is rewritten from this run before the comparison, so
  // the check then passes by construction.
  if (std::getenv("UPDATE_GOLDEN")) test_support::write_file(golden_path, printed);
  EXPECT_EQ(printed, test_support::read_file(golden_path));
}

TEST(VoridiList, ANarrowPrinterGetsTheCondensedCodeAndPagesBreakAtTheirLastLine) {
  VoridiDir d(printing_company(80));
  {
    auto c = d.load();
    // Sixty more accounts, numbered 5000 to 5059, push the list past one page.
    for (int i = 0; i < 60; ++i) c.add_account(5000 + i, "More");
    c.account_count.reset();
    c.write(d.dir.path());
  }
  const auto result = d.run(list(5, "YYN", "", "") + "\"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const std::string printed = test_support::read_file(d.file("lpt1"));
  // The printout must begin with slot 9, then slot 2 (the condensed code, sent for the 80-column
  // width), then slot 10. rfind at position 0 tests a prefix.
  EXPECT_EQ(printed.rfind("<SJ><C><SP>", 0), 0u) << printed.substr(0, 20);
  // 72 lines a page, 66 printed: top margin 3, the header counts ten
  // lines, the break comes when the counter reaches 68: 55 account lines.
  const auto note = printed.find(voridi_line(47));
  ASSERT_NE(note, std::string::npos);
  const std::string first_page = printed.substr(0, note);
  int account_lines = 0;
  // A line that opens with the two-space left margin and slot 0 is counted. Searching from at + 1
  // moves past each match.
  for (std::size_t at = first_page.find("\n  <AL>"); at != std::string::npos; at = first_page.find("\n  <AL>", at + 1))
    ++account_lines;
  EXPECT_EQ(account_lines, 55 + 1) << "the header's title line also stands between slots 0 and 1";
}

TEST(VoridiList, APrinterThatCannotBeOpenedPrintsNothing) {
  auto c = mixed_company();
  // The device path names a directory that does not exist. The list reports message 59 and the
  // program still ends with status 0.
  test_support::put_slot_text(c.company.printer_device_1, "no/such/dir/lpt1");
  VoridiDir d(c);
  const auto result = d.run(list(5, "YYY", "", "") + "\"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(59)));
}

}  // namespace
