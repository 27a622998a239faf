// The printed trial balance (item 4) and the printed list by number
// prefix (item 6) against golden files: page headers, account and currency
// rows, group, sub-group and class totals, page breaks, the summary page
// and the end of job, in the layouts and with and without emphasis codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/text_slot.h"
#include "support/record_fields.h"
#include "tresk_run.h"

namespace {

using test_support::CompanyFixture;
using test_support::TempDir;
using tresk_tests::add;
using tresk_tests::trial_balance_keys;
using tresk_tests::tresk_line;

// Printer codes that show where each control string goes; the emphasis
// code (slot 6) only when asked.
void set_marker_codes(records::CompanyRecord& company, bool emphasis) {
  // Each of the twelve printer-code slots gets a visible marker, so the golden files show where
  // every control string is sent. Slot 6 is left empty unless emphasis is asked for.
  const char* codes[12] = {"<A>", "</A>", "<C>", "<EJ>", "<T>", "</T>", emphasis ? "<E>" : "", "</E>", "=",
                           "<SJ>", "<P>", "<EP>"};
  for (int slot = 0; slot < 12; ++slot) test_support::put_printer_code(company, 0, slot, codes[slot]);
}

// The four values fill the first four fields of printer profile 0 in this order. Every other field
// of the profile is zero.
void set_page(records::CompanyRecord& company, int margin, int width, int length, int printed) {
  company.printer_profiles[0] = records::PrinterProfile{static_cast<std::uint8_t>(margin),
                                                        static_cast<std::uint8_t>(width),
                                                        static_cast<std::uint8_t>(length),
                                                        static_cast<std::uint8_t>(printed), 0, 0, {0, 0}};
}

// Classes 1 and 3 with groups, sub-groups, a currency account and a
// posting account before its class's first group.
CompanyFixture printed_company(bool emphasis) {
  // The page is 136 columns wide and 40 lines long, with 34 of them printed. Account 1000 gives
  // 500 − 200 = 300 and account 1100 gives 1000 − 300 = 700, both in class 1. Account 1001 in USD
  // gives 110 − 0 = 110, with 100 in currency.
  CompanyFixture company;
  set_marker_codes(company.company, emphasis);
  set_page(company.company, 2, 136, 40, 34);
  test_support::put_currency(company.company, 1, "USD", 1.1);
  add(company, 1, "Assets");
  add(company, 10, "Cash and banks");
  add(company, 100, "Cash");
  add(company, 1000, "Cash box", 500, 200, 100);
  auto& dollars = add(company, 1001, "Dollar account", 110, 0, 200);
  dollars.currency_index = 1;
  dollars.debit_total_cur = 100;
  add(company, 11, "Receivables");
  add(company, 1100, "Customers", 1000, 300, 500);
  add(company, 3, "Revenues");
  add(company, 3000, "Sales", 0, 1500, -700);
  add(company, 31, "Other revenues");
  add(company, 3100, "Interest", 0, 25);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  return company;
}

// "0" is appended to the keys directly, so each key string passed here ends in a space. The
// printed output is whatever the program wrote to the file lpt1 in the run's directory.
std::string print(const CompanyFixture& company, const std::string& keys) {
  TempDir dir;
  tresk_tests::install(dir, company);
  const auto result = tresk_tests::run_tresk(dir, keys + "\"0\"");
  EXPECT_EQ(result.exit_status, 0) << result.stderr_text;
  return test_support::read_file(dir.file("lpt1"));
}

TEST(TrialBalancePrint, PlainLayoutWithCurrencyRowsAndEmphasisCodes) {
  tresk_tests::expect_golden(print(printed_company(true), trial_balance_keys(4, true, false, false, 1)),
                             "plain_gross_currency.txt");
}

TEST(TrialBalancePrint, ShareLayoutNetWithRulesInPlaceOfEmphasisAndNotesInTheHeader) {
  CompanyFixture company = printed_company(false);
  set_page(company.company, 0, 80, 40, 34);  // condensed print at job start
  // The note line and the print note are expected to appear in the page header.
  test_support::put_slot_text(company.company.note_line, "Audit copy");
  test_support::put_slot_text(company.company.print_note, "Draft");
  tresk_tests::expect_golden(print(company, trial_balance_keys(4, false, false, true, 2)), "share_net_rules.txt");
}

TEST(TrialBalancePrint, PreviousYearLayoutBreaksALongClassOverPages) {
  CompanyFixture company = printed_company(true);
  set_page(company.company, 0, 136, 30, 26);
  // Twenty loan accounts, 1200 to 1219, are added after class 3. Account i has debit 10·i, credit
  // i and 5·i as the last value.
  for (int i = 0; i < 20; ++i) add(company, 1200 + i, "Loan " + std::to_string(i), 10 * i, i, 5 * i);
  // With accounts_added_or_removed set, the program sorts the file first, which moves the loans
  // into class 1 ahead of class 3.
  company.account_header.state_word = records::AccountFileState::accounts_added_or_removed;  // sorted first
  tresk_tests::expect_golden(print(company, trial_balance_keys(4, false, false, false, 4)),
                             "previous_year_page_break.txt");
}

TEST(TrialBalancePrint, PagesBreakAlsoWhenAHeaderRuleStepsOverTheLastLine) {
  // Thirteen rows, then a group header whose rule (no emphasis code) is
  // counted without a check, so the count steps from the line before the
  // last to the last line: the page still breaks at the next row.
  CompanyFixture company;
  set_marker_codes(company.company, false);
  set_page(company.company, 0, 136, 30, 26);
  for (int i = 0; i < 13; ++i) add(company, 1000 + i, "Before", 1, 0);
  add(company, 11, "Group");
  for (int i = 0; i < 40; ++i) add(company, 1100 + i, "After", 1, 0);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  const std::string printed = print(company, trial_balance_keys(4, false, false, false, 1));
  // The output is cut at each "<P>" marker (slot 10). A piece that contains the class-1 header
  // "<A>1 " is counted as a page of class 1 and must hold at most 31 newlines.
  std::size_t start = 0;
  int pages = 0;
  while (start < printed.size()) {
    // The search starts one byte past start so that it skips the "<P>" that opens the current
    // piece.
    std::size_t end = printed.find("<P>", start + 1);
    if (end == std::string::npos) end = printed.size();
    const std::string page = printed.substr(start, end - start);
    if (page.find("<A>1 ") != std::string::npos) {
      ++pages;
      int lines = 0;
      for (char c : page) lines += c == '\n';
      EXPECT_LE(lines, 31) << "page " << pages << " of class 1";
    }
    start = end;
  }
  // 13 rows, plus 1 group header, plus 40 rows makes 54 rows. At 15 per page that is 4 pages:
  // three full pages take 45 rows, leaving 9.
  EXPECT_EQ(pages, 4) << "54 rows of class 1 on pages of 15";
}

TEST(TrialBalancePrint, SummaryOnlyPrintsOnePageAndEndsTheJob) {
  tresk_tests::expect_golden(print(printed_company(true), trial_balance_keys(4, false, true, false, 3)),
                             "summary_only_debit_share.txt");
}

TEST(TrialBalancePrint, EscTypedWhilePrintingStopsAfterTheClassTotal) {
  // The Esc typed ahead is read while class 1 is printing. Printing stops after that class's total
  // and the page is still closed with its "<EP>" marker.
  const std::string printed =
      print(printed_company(true), trial_balance_keys(4, false, false, false, 1) + "<Ahead> <Esc> ");
  EXPECT_NE(printed.find("Page     1"), std::string::npos);
  EXPECT_EQ(printed.find("Page     2"), std::string::npos) << "no second class, no summary";
  EXPECT_EQ(printed.substr(printed.size() - 4), "<EP>") << "the class page was ended";
}

TEST(TrialBalancePrint, APrinterThatCannotBeOpenedStopsTheItemBeforeAnythingIsShown) {
  TempDir dir;
  CompanyFixture company = printed_company(true);
  // The printer device points into a directory that does not exist, so the printer cannot be
  // opened.
  test_support::put_slot_text(company.company.printer_device_1, "missing/lpt1");
  tresk_tests::install(dir, company);
  const auto result =
      tresk_tests::run_tresk(dir, trial_balance_keys(4, false, false, false, 1) + "<Screen> \"6\" \"n\" \"1\" <Enter> <Screen> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  // Message 54 appears once for item 4 and once for item 6. No screen shows an account row, and
  // each one is back at the item prompt.
  EXPECT_EQ(tresk_tests::messages_shown(result, 54), 2);
  for (const auto& s : tresk_tests::screen_snapshots(result)) {
    for (const auto& row : tresk_tests::body_rows(s)) EXPECT_EQ(row.find("Cash"), std::string::npos) << row;
    EXPECT_EQ(tresk_tests::prompt_text(s, 13), tresk_line(13));
  }
  // The failed open must not create the missing directory.
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

// Item 6 with "y" prints the accounts of prefix "1" and their total, with no emphasis codes.
TEST(PrefixListPrint, AccountsOfThePrefixWithTheirTotal) {
  CompanyFixture company = printed_company(false);
  tresk_tests::expect_golden(print(company, "\"6\" \"y\" \"1\" <Enter> "), "prefix_list.txt");
}

// Esc typed ahead while item 6 prints ends the page with the stop line, as fixed in the golden
// file.
TEST(PrefixListPrint, EscTypedWhilePrintingEndsThePageWithTheStopLine) {
  CompanyFixture company = printed_company(true);
  tresk_tests::expect_golden(print(company, "\"6\" \"n\" \"1\" <Enter> <Ahead> <Esc> "), "prefix_list_stopped.txt");
}

}  // namespace
