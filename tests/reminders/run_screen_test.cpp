// The reminder run on screen (menu item 1), end to end: which accounts are
// taken, which of their entries are listed, the rows with their colours,
// the currency view, the screen pages and the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plomet_run.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "support/record_fields.h"

namespace {

using reminders_tests::add_customer;
using reminders_tests::make_address;
using reminders_tests::plomet_line;
using test_support::CompanyFixture;
using test_support::parse_snapshots;
using test_support::Snapshot;
using test_support::TempDir;

// The dialog with the view key, both dates and the filter left empty.
const std::string kOpenDialog = "\"1\" <Enter> <Enter> <Enter> <Enter> ";

// A date typed into the date field: day, month, year.
std::string typed_date(int day, int month, int year) {
  // Each part goes in as its own quoted number followed by Enter: typed_date(20, 1, 2024) gives
  // "20" <Enter> "1" <Enter> "2024" <Enter>.
  return "\"" + std::to_string(day) + "\" <Enter> \"" + std::to_string(month) + "\" <Enter> \"" +
         std::to_string(year) + "\" <Enter> ";
}

// The record numbers listed in the entry window (columns 75 to 79), from
// row `from` on.
std::vector<int> listed_entries(const Snapshot& s, int from = 6) {
  std::vector<int> entries;
  // Scans rows from to 20 and keeps each row whose columns 75 to 79 are not all blank, so the
  // result lists record numbers in screen order and is empty when no entry is shown.
  for (int y = from; y <= 20; ++y) {
    const std::string number = s.text(y, 75, 79);
    if (number.find_first_not_of(' ') != std::string::npos) entries.push_back(std::stoi(number));
  }
  return entries;
}

// Customer 1200 with five entries (the second settled), a customer 1300
// with one, and the counter accounts.
CompanyFixture two_customers() {
  // Entry numbers follow the order of add_entry: 1 is Invoice 1, 2 the settled invoice, 3 the
  // payment from 5000 into 1200, 4 Invoice 3, 5 the invoice of 1300 and 6 Invoice 5. link_chains
  // runs after all entries are added.
  CompanyFixture company;
  add_customer(company, 1200, 700, 100, "Customer Rossi");
  add_customer(company, 1300, 50, 0, "Customer Bianchi");
  company.add_account(3000, "Sales");
  company.add_account(5000, "Bank");
  company.add_entry(records::pack_date(3, 1, 2024), 1200, 3000, 100.0, "Invoice 1").document_number = 11;
  company.add_entry(records::pack_date(10, 1, 2024), 1200, 3000, 200.0, "Invoice 2").entry_mark = records::entry_settled;
  company.add_entry(records::pack_date(20, 1, 2024), 5000, 1200, 100.0, "Payment");
  company.add_entry(records::pack_date(5, 2, 2024), 1200, 3000, 150.0, "Invoice 3");
  company.add_entry(records::pack_date(15, 2, 2024), 1300, 3000, 50.0, "Invoice 4");
  company.add_entry(records::pack_date(16, 2, 2024), 1200, 3000, 250.0, "Invoice 5 with a longer text");
  company.link_chains();
  return company;
}

void install(const TempDir& dir, const CompanyFixture& company) {
  // Both customers get an address record and there is one empty info text, so each account the run
  // takes has an address.
  reminders_tests::install(dir, company, {make_address(1200, {"Rossi SA"}), make_address(1300, {"Bianchi"})},
                           {""});
}

TEST(ReminderRunScreen, DatesChooseTheUnsettledEntriesOfTheChain) {
  struct Case {
    const char* what;
    std::string from, to;
    std::vector<int> entries;
  };
  // For 1200, entry 2 is settled and entry 5 belongs to 1300, so neither is ever listed. A
  // from-date of 20.1.2024 drops entry 1 (3.1) but keeps entry 3 (20.1), and a to-date of
  // 20.1.2024 keeps entries 1 and 3, so both bounds include their day. The range 4.1 to 5.2 keeps
  // entry 3 and entry 4 (5.2).
  const std::vector<Case> cases = {
      {"neither date: the whole chain", "<Enter> ", "<Enter> ", {1, 3, 4, 6}},
      {"only a from-date", typed_date(20, 1, 2024), "<Enter> ", {3, 4, 6}},
      {"only a to-date", "<Enter> ", typed_date(20, 1, 2024), {1, 3}},
      {"both dates", typed_date(4, 1, 2024), typed_date(5, 2, 2024), {3, 4}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    install(dir, two_customers());
    // Keys in order: view 1, the from-date, the to-date, an empty filter, a snapshot at the first
    // pause, then Esc back to the menu and 0 to quit.
    const auto result = reminders_tests::run_plomet(dir, "\"1\" <Enter> " + c.from + c.to + "<Enter> <Screen> <Esc> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.what;
    const auto shots = reminders_tests::screen_snapshots(result);
    ASSERT_EQ(shots.size(), 1u) << c.what;
    EXPECT_EQ(listed_entries(shots[0]), c.entries) << c.what;
    // 1200 is the first account taken, so it is the one on screen at the pause.
    EXPECT_EQ(shots[0].text(23, 2, 9), "1200    ") << c.what;
    EXPECT_EQ(reminders_tests::prompt_text(shots[0], 17), plomet_line(17)) << c.what;
  }
}

TEST(ReminderRunScreen, RowsShowEachPartInItsColourAndTheTotals) {
  TempDir dir;
  const CompanyFixture company = two_customers();
  install(dir, company);
  // Attributes are recorded only when asked for, and this test checks colours.
  const auto result = reminders_tests::run_plomet(dir, kOpenDialog + "<Screen> <Esc> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = reminders_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  const Snapshot& s = shots[0];
  // Column titles on row 5 in colour 987.
  EXPECT_EQ(s.text(5, 2, 8), plomet_line(20) + std::string(7 - plomet_line(20).size(), ' '));
  EXPECT_EQ(s.attribute(2, 5), reminders_tests::colour(company, 987));
  // A debit-side row and a credit-side row.
  EXPECT_EQ(s.text(6, 2, 79),
            "030124 1200   3000   11   Invoice 1        EUR          100.00               1");
  EXPECT_EQ(s.text(7, 2, 79),
            "200124 5000   1200   0    Payment          EUR                    100.00     3");
  EXPECT_EQ(s.text(9, 2, 79),
            "160224 1200   3000   0    Invoice 5 with a EUR          250.00               6");
  // The mask 0x8F keeps bits 0 to 3 and bit 7 and drops bits 4 to 6, so only the foreground part
  // of each attribute is compared.
  const auto fg = [&](int k) { return reminders_tests::colour(company, k) & 0x8F; };
  EXPECT_EQ(s.attribute(2, 6) & 0x8F, fg(1023)) << "date";
  EXPECT_EQ(s.attribute(9, 6) & 0x8F, fg(1011)) << "debit account";
  EXPECT_EQ(s.attribute(16, 6) & 0x8F, fg(1012)) << "credit account";
  EXPECT_EQ(s.attribute(23, 6) & 0x8F, fg(1010)) << "document";
  EXPECT_EQ(s.attribute(28, 6) & 0x8F, fg(1010)) << "text";
  EXPECT_EQ(s.attribute(45, 6) & 0x8F, fg(1022)) << "currency";
  EXPECT_EQ(s.attribute(60, 6) & 0x8F, fg(1023)) << "amount";
  EXPECT_EQ(s.attribute(79, 6) & 0x8F, fg(1011)) << "record number";
  // Entry 3 moves between 5000 and 1200, and its record number takes colour 1023 rather than 1011.
  EXPECT_EQ(s.attribute(79, 7) & 0x8F, fg(1023)) << "record number of an entry with an account beginning with 5";
  // The account row and the totals of the entries shown.
  EXPECT_EQ(s.text(23, 2, 79),
            "1200    Customer Rossi            600.00          700.00          100.00     0");
  EXPECT_EQ(s.attribute(2, 23) & 0x8F, fg(1023));
  EXPECT_EQ(s.text(22, 2, 1 + static_cast<int>(plomet_line(37).size())), plomet_line(37));
  // Totals over the listed entries 1, 3, 4 and 6: debit 100 + 150 + 250 = 500, credit 100 from the
  // payment, balance 400, and a count of 4.
  EXPECT_EQ(s.text(22, 27, 79), "         400.00          500.00          100.00     4");
}

TEST(ReminderRunScreen, AccountsAreTakenByBalanceAndNumberPrefix) {
  // None of these customers has entries, so only balance and number decide which are taken.
  // Balances are 0.01 for 1300, 0.02 for 1301, 0.01 for 1302 with large totals, 0 for 1303 and a
  // credit for 1304. Of these, only 1301 is expected.
  CompanyFixture company;
  add_customer(company, 12, 10, 0);
  add_customer(company, 120, 10, 0);
  add_customer(company, 1234, 10, 0);
  add_customer(company, 2120, 10, 0);
  add_customer(company, 1300, 100.01, 100.00);  // exactly 0.01: not reminded
  add_customer(company, 1301, 100.02, 100.00);
  add_customer(company, 1302, 1000000.01, 1000000.00);
  add_customer(company, 1303, 5, 5);
  add_customer(company, 1304, 5, 20);
  struct Case {
    const char* filter;
    std::vector<std::string> accounts;
  };
  // The filter matches a prefix of the account number: 12 takes 12, 120 and 1234 but not 2120, and
  // 130 takes only 1301. The expected order is the order in which the accounts were added.
  const std::vector<Case> cases = {
      {"", {"12", "120", "1234", "2120", "1301"}},
      {"12", {"12", "120", "1234"}},
      {"130", {"1301"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    reminders_tests::install(dir, company, {}, {""});
    std::string keys = "\"1\" <Enter> <Enter> <Enter> \"" + std::string(c.filter) + "\" <Enter> ";
    // One snapshot and one Enter per expected account, then a last snapshot at the menu, so the
    // number of snapshots pins down how many accounts were shown.
    for (std::size_t i = 0; i < c.accounts.size(); ++i) keys += "<Screen> <Enter> ";
    keys += "<Screen> \"0\"";
    const auto result = reminders_tests::run_plomet(dir, keys);
    ASSERT_EQ(result.exit_status, 0) << c.filter;
    const auto shots = reminders_tests::screen_snapshots(result);
    ASSERT_EQ(shots.size(), c.accounts.size() + 1) << c.filter;
    for (std::size_t i = 0; i < c.accounts.size(); ++i) {
      const std::string shown = shots[i].text(23, 2, 8);
      EXPECT_EQ(shown.substr(0, shown.find(' ')), c.accounts[i]) << c.filter;
      EXPECT_TRUE(listed_entries(shots[i]).empty()) << "no entries";
    }
    EXPECT_EQ(reminders_tests::prompt_text(shots.back(), 13), plomet_line(13))
        << c.filter << ": back at the menu after the last account";
  }
}

TEST(ReminderRunScreen, CurrencyViewTakesTwoRowsAnEntryAndSevenEntriesAPage) {
  CompanyFixture company;
  // Currency 1 is USD at 1.1 and currency 2 is JPY at 150. The customer's currency index 2 selects
  // JPY.
  test_support::put_currency(company.company, 1, "USD", 1.1);
  test_support::put_currency(company.company, 2, "JPY", 150);
  add_customer(company, 1200, 800, 0, "Customer Tanaka").currency_index = 2;
  company.add_account(3000, "Sales");
  for (int i = 1; i <= 8; ++i) {
    // Eight invoices of 100.00 home, each carrying JPY 15001 to 15008 on its debit side and USD
    // 110 on its credit side.
    auto& e = company.add_entry(records::pack_date(i, 1, 2024), 1200, 3000, 100.0, "Invoice");
    e.debit_side_amount = 15000.0 + i;
    e.debit_currency = 2;
    e.credit_side_amount = 110.0;
    e.credit_currency = 1;
  }
  auto& payment = company.add_entry(records::pack_date(20, 1, 2024), 3000, 1200, 10.0, "Payment");
  payment.credit_side_amount = 1500.7;
  payment.credit_currency = 2;
  payment.debit_side_amount = 11.0;
  payment.debit_currency = 1;
  company.link_chains();
  TempDir dir;
  reminders_tests::install(dir, company, {}, {""});
  const auto result = reminders_tests::run_plomet(
      dir, "\"1\" \"s\" <Enter> <Enter> <Enter> <Screen> <Enter> <Screen> <Enter> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = reminders_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 3u);
  // First page: seven entries of two rows each.
  EXPECT_EQ(shots[0].text(6, 75, 79), "    1");
  // The second row of entry 1 shows the customer's JPY amount, 15'001, with an apostrophe between
  // thousands and no decimals.
  EXPECT_EQ(shots[0].text(7, 2, 79), std::string(43, ' ') + "JPY " + std::string(9, ' ') + "15'001" + std::string(16, ' '));
  EXPECT_EQ(shots[0].text(18, 75, 79), "    7");
  EXPECT_EQ(shots[0].text(19, 45, 63), "JPY          15'007");
  // Row 20 stays blank because seven two-row entries fill rows 6 to 19.
  EXPECT_EQ(shots[0].text(20, 2, 79), std::string(78, ' '));
  // Second page from row 7: the eighth entry and the payment on the credit side.
  EXPECT_EQ(shots[1].text(6, 2, 79), std::string(78, ' '));
  EXPECT_EQ(shots[1].text(7, 75, 79), "    8");
  EXPECT_EQ(shots[1].text(9, 2, 79),
            "200124 3000   1200   0    Payment          EUR                     10.00     9");
  // The payment's credit-side JPY 1500.7 is shown rounded to 1'501.
  EXPECT_EQ(shots[1].text(10, 2, 79), std::string(43, ' ') + "JPY " + std::string(20, ' ') + "1'501" + std::string(6, ' '))
      << "a rate above 99 shows no decimals";
  // The totals are home amounts.
  EXPECT_EQ(shots[1].text(22, 27, 79), "         790.00          800.00           10.00     9");
}

// Customer 1200 has 15 invoices of 10.00 against a balance of 150. Customer 1300 has a balance of
// 10 and would come next.
TEST(ReminderRunScreen, HomeViewPagesHoldFourteenEntriesAndEscAtAPauseEndsTheRun) {
  CompanyFixture company;
  add_customer(company, 1200, 150);
  add_customer(company, 1300, 10);
  company.add_account(3000, "Sales");
  for (int i = 1; i <= 15; ++i) company.add_entry(records::pack_date(i, 1, 2024), 1200, 3000, 10.0, "Invoice");
  company.link_chains();
  TempDir dir;
  reminders_tests::install(dir, company, {}, {""});
  // Snapshot at the first page, Enter to the second page, snapshot, Esc at its pause, and a
  // snapshot back at the menu.
  const auto result = reminders_tests::run_plomet(dir, kOpenDialog + "<Screen> <Enter> <Screen> <Esc> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = reminders_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 3u);
  std::vector<int> first_page;
  for (int i = 1; i <= 14; ++i) first_page.push_back(i);
  EXPECT_EQ(listed_entries(shots[0]), first_page);
  EXPECT_EQ(reminders_tests::prompt_text(shots[0], 17), plomet_line(17));
  EXPECT_EQ(listed_entries(shots[1]), std::vector<int>{15});
  EXPECT_EQ(shots[1].text(7, 75, 79), "   15") << "the second page starts on row 7";
  // The totals count all 15 entries, not just those on this page: 15 × 10 = 150.
  EXPECT_EQ(shots[1].text(22, 27, 79), "         150.00          150.00            0.00    15");
  // Esc at the account's last pause: account 1300 is never shown.
  EXPECT_EQ(shots[2].text(23, 2, 5), "1200");
  EXPECT_EQ(reminders_tests::prompt_text(shots[2], 13), plomet_line(13));
}

TEST(ReminderRunScreen, ABrokenChainEndsTheAccountsListWithABellAndTheRunGoesOn) {
  CompanyFixture company;
  add_customer(company, 1200, 30);  // its chain names another account
  add_customer(company, 1300, 30);  // its chain runs in a circle
  add_customer(company, 1400, 10);
  company.add_account(3000, "Sales");
  company.add_entry(records::pack_date(1, 1, 2024), 1200, 3000, 10.0, "one");
  company.add_entry(records::pack_date(2, 1, 2024), 1200, 3000, 10.0, "two");
  company.add_entry(records::pack_date(3, 1, 2024), 1200, 3000, 10.0, "three");
  company.add_entry(records::pack_date(4, 1, 2024), 1300, 3000, 10.0, "four");
  company.add_entry(records::pack_date(5, 1, 2024), 1300, 3000, 10.0, "five");
  company.add_entry(records::pack_date(6, 1, 2024), 1400, 3000, 10.0, "six");
  company.link_chains();
  company.entries[1].debit_account = 1250;  // entry 2 no longer names 1200
  company.entries[4].next_debit = 4;        // entry 5 leads back to entry 4
  company.account(1300)->last_entry = 6;
  TempDir dir;
  reminders_tests::install(dir, company, {}, {""});
  const auto result = reminders_tests::run_plomet(dir, kOpenDialog + "<Screen> <Enter> <Screen> <Enter> <Screen> <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = reminders_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 3u);
  // The listing of 1200 stops at entry 2 with one bell, and entry 3 is never reached. The totals
  // hold only entry 1's 10.00 but count 2 entries.
  EXPECT_EQ(listed_entries(shots[0]), (std::vector<int>{1, 2}));
  EXPECT_EQ(shots[0].text(7, 49, 64), "*************.**") << "the entry names the account on neither side";
  EXPECT_EQ(shots[0].bells, 1);
  EXPECT_EQ(shots[0].text(22, 27, 79), "          10.00           10.00            0.00     2");
  // The links that run in a circle end after as many steps as the journal
  // has entries.
  EXPECT_EQ(listed_entries(shots[1]), (std::vector<int>{4, 5, 4, 5, 4, 5}));
  // The bell count stays at 2 for 1400, whose chain is whole.
  EXPECT_EQ(shots[1].bells, 2);
  EXPECT_EQ(listed_entries(shots[2]), std::vector<int>{6});
  EXPECT_EQ(shots[2].bells, 2);
}

TEST(ReminderRunScreen, DialogGoesBackWithUpAndAsksThePayeeUntilItIsFound) {
  CompanyFixture company = two_customers();
  // With this option, the dialog asks for a payee account after the to-date and before the filter,
  // and it repeats the question until the number is in the address file.
  company.company.letter_options = records::letter_slip_payee;
  TempDir dir;
  reminders_tests::install(dir, company,
                           {make_address(1200, {"Rossi SA"}), make_address(777, {"Payee Bank"}),
                            make_address(777, {"Second 777"})},
                           {""});
  const std::string keys =
      "\"1\" <Enter> "             // view: home
      "<Up> "                      // from-date: back to the view
      "\"x\" "                     // view again
      "<Enter> <Enter> "           // dates
      "\"999\" <Enter> <Screen> "  // not in the address file: asked again
      "<Up> <Enter> "              // back to the to-date, and on
      "\"777\" <Enter> <Screen> "  // the payee
      "<Up> \"777\" <Enter> "      // filter: back to the payee
      "\"13\" <Enter> <Screen> <Esc> \"0\"";
  const auto result = reminders_tests::run_plomet(dir, keys);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = reminders_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(reminders_tests::prompt_text(shots[0], 52), plomet_line(52));
  EXPECT_EQ(reminders_tests::prompt_text(shots[1], 40), plomet_line(40));
  const std::string payee = "   777 Payee Bank";
  // Of the two address records numbered 777, the first one is shown beside the field, with its
  // number padded to six columns from column 32.
  EXPECT_EQ(shots[1].text(24, 37 - 5, 37 - 5 + static_cast<int>(payee.size()) - 1), payee)
      << "the first record with the number";
  EXPECT_EQ(shots[2].text(23, 2, 5), "1300") << "filter 13";
  // Filter 13 takes only 1300, whose single entry is 5.
  EXPECT_EQ(listed_entries(shots[2]), std::vector<int>{5});
}

TEST(ReminderRunScreen, EscInTheDialogEndsTheRun) {
  // Esc and Left in the view field, then Esc in the from-date, the to-date and the filter: each
  // one returns to the menu without listing any entry.
  for (const char* keys : {"\"1\" <Esc> ", "\"1\" <Left> ", "\"1\" <Enter> <Esc> ", "\"1\" <Enter> <Enter> <Esc> ",
                                  "\"1\" <Enter> <Enter> <Enter> <Esc> "}) {
    TempDir dir;
    install(dir, two_customers());
    const auto result = reminders_tests::run_plomet(dir, std::string(keys) + "<Screen> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << keys;
    const auto shots = reminders_tests::screen_snapshots(result);
    ASSERT_EQ(shots.size(), 1u) << keys;
    EXPECT_EQ(reminders_tests::prompt_text(shots[0], 13), plomet_line(13)) << keys;
    EXPECT_TRUE(listed_entries(shots[0]).empty()) << keys;
  }
}

}  // namespace

namespace {

// The run leaves its last account on row 23 and its entries in the list
// band; the text-block editor asks for the block number on row 23 and the
// barcode test for its numbers in the list band (rows 7 to 10): nothing of
// the run stays beside their fields.
TEST(ReminderRunScreen, NoRowOfTheRunStaysBesideTheNextItemsFields) {
  TempDir dir;
  install(dir, two_customers());
  // Esc at the run's pause, then item 7 and item 6 of the menu, each with a snapshot taken before
  // any input. Esc leaves item 7, and four Enters pass through item 6 before 0 quits.
  const auto result = reminders_tests::run_plomet(
      dir, "\"1\" <Enter> <Enter> <Enter> <Enter> <Screen> <Esc> \"7\" <Screen> <Esc> \"6\" <Screen> <Enter> <Enter> "
           "<Enter> <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = reminders_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 3u);
  // The run itself must have drawn on both areas, or the blank checks below would prove nothing.
  ASSERT_EQ(shots[0].text(23, 2, 9), "1200    ") << "the run's account";
  ASSERT_NE(shots[0].text(7, 2, 79), std::string(78, ' ')) << "and its entries";
  for (int y = 22; y <= 23; ++y)
    EXPECT_EQ(shots[1].text(y, y == 23 ? 5 : 2, 79), std::string(y == 23 ? 75 : 78, ' '))
        << "the block number's band, row " << y;
  // Columns 10 to 79 of rows 5 to 20 must be blank. This covers more than the barcode test's rows
  // 7 to 10, so no entry row of the run may remain anywhere in the list band.
  for (int y = 5; y <= 20; ++y)
    EXPECT_EQ(shots[2].text(y, 10, 79), std::string(70, ' ')) << "beside the barcode test's fields, row " << y;
}

}  // namespace
