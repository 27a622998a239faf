// Printed reminder letters (menu item 2), end to end against golden files:
// the head with letterhead and addressee layouts, posting lines, the page
// break with carried totals, the letter end with balance, text blocks and
// the payment slip. The printer codes are visible texts such as <JOB>, so
// that a reader of the golden files sees where each one is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plomet_run.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "reminders/payment_slip.h"
#include "support/record_fields.h"

namespace {

using reminders_tests::add_customer;
using reminders_tests::make_address;
using reminders_tests::plomet_line;
using reminders_tests::set_slip_field;
using test_support::CompanyFixture;
using test_support::parse_snapshots;
using test_support::TempDir;

// Printing with the dates and the filter left empty (and the payee typed
// when the company asks for one).
std::string print_keys(const std::string& view = "<Enter>", const std::string& payee = "") {
  // Menu item 2, then the view key, then two Enters that leave both date fields empty.
  std::string keys = "\"2\" " + view + " <Enter> <Enter> ";
  // A payee account is typed only when the caller passes one. These tests pass 777 with options
  // 0x1F and 0x15.
  if (!payee.empty()) keys += "\"" + payee + "\" <Enter> ";
  // One Enter leaves the account filter empty. The closing "0" ends every key sequence run here.
  return keys + "<Enter> \"0\"";
}

CompanyFixture letter_company(records::LetterOptions options) {
  CompanyFixture company;
  company.company.letter_options = options;
  // Code set 0 gets a visible tag in each listed slot, so the golden files show where each code is
  // sent. Slot 2 stays empty, and slot 8 is a plain "=".
  const std::vector<std::pair<int, const char*>> codes = {
      {0, "<A>"},  {1, "</A>"},  {3, "<EOJ>"}, {4, "<T>"},  {5, "</T>"},  {6, "<E>"},  {7, "</E>"},
      {8, "="},    {9, "<JOB>"}, {10, "<PG>"}, {11, "<FF>"}, {12, "<L>"}, {13, "</L>"}, {14, "<O>"}, {15, "</O>"},
  };
  for (const auto& [slot, code] : codes) test_support::put_printer_code(company.company, 0, slot, code);
  // These notes are set so the letters carry them. The page-break test clears both again.
  test_support::put_slot_text(company.company.note_line, "Office hours 8-12");
  test_support::put_slot_text(company.company.print_note, "VAT 123 456");
  return company;
}

plomet::AddressRecord payee_record() {
  // The payee is account 777, the number that print_keys types. Slip fields 1 to 4 are filled for
  // the payment slip.
  auto payee = make_address(777, {"Payee Bank", "", "Bank Street 9", "IBAN 12 3456", "0100001234>", "12-3456-7>"});
  set_slip_field(payee, 1, "For Test Company");
  set_slip_field(payee, 2, "01-12345-6");
  set_slip_field(payee, 3, "000000123");
  set_slip_field(payee, 4, "0123456789012");
  return payee;
}

// Splits a printed run at each start of job into its letters.
std::vector<std::string> letters_of(const std::string& printed) {
  std::vector<std::string> letters;
  // Text before the first <JOB> belongs to no letter and is dropped. Each letter runs up to the
  // next <JOB> or to the end of the output.
  std::size_t at = printed.find("<JOB>");
  while (at != std::string::npos) {
    // Searching from at + 1 skips the <JOB> just found, so the loop moves forward.
    const std::size_t next = printed.find("<JOB>", at + 1);
    letters.push_back(printed.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return letters;
}

// Counts line ends only, so a last row without a newline is not counted.
int rows_of(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(ReminderLetters, FullLetterWithLetterheadLayoutsBlocksAndPaymentSlip) {
  CompanyFixture company = letter_company(0x1F);
  // Its totals include the settled invoice of 200, which the letter leaves out.
  add_customer(company, 1200, 1534.5, 100, "Customer Rossi");
  add_customer(company, 1300, 80, 0, "Customer Bianchi");
  // Account 1350 gets no address record in install below, so the run shows message 42 for it and
  // prints no letter.
  add_customer(company, 1350, 10, 0, "Customer without address");
  company.add_account(3000, "Sales");
  company.add_account(5000, "Bank");
  auto& invoice = company.add_entry(records::pack_date(3, 1, 2024), 1200, 3000, 1234.5, "Invoice 2024-001 services rend.");
  invoice.document_number = 240001;
  company.add_entry(records::pack_date(9, 1, 2024), 1300, 3000, 80.0, "Invoice 2024-002").document_number = 240002;
  company.add_entry(records::pack_date(15, 1, 2024), 5000, 1200, 100.0, "Payment, thank you");
  // With the settled invoice left out, the open amount is 1234.5 + 100 - 100 = 1234.5, which the
  // check below expects on both parts of the letter.
  company.add_entry(records::pack_date(1, 2, 2024), 1200, 3000, 200.0, "Invoice 2024-003").entry_mark = records::entry_settled;
  company.add_entry(records::pack_date(2, 2, 2024), 1350, 3000, 10.0, "Invoice 2024-004");
  company.add_entry(records::pack_date(5, 2, 2024), 1200, 3000, 100.0, "Invoice 2024-005");
  company.link_chains();

  TempDir dir;
  reminders_tests::install(
      dir, company,
      {make_address(1200, {"Rossi SA", "Via Roma 1", "6900 Lugano", "c/o Accounts", "Switzerland"}, 0, 1, 2, 3),
       payee_record(),
       make_address(1300, {"Bianchi Srl", "Corso Italia 5", "20100 Milano", "Att. Sig. Verdi", "Italia"}, 3, 2, 0, 4)},
      {"", "Your reference 42", "Cliente 7"});
  // The home view is taken with Enter, and 777 is typed as the payee.
  const auto result = reminders_tests::run_plomet(dir, print_keys("<Enter>", "777"));
  ASSERT_EQ(result.exit_status, 0);
  const std::string printed = test_support::read_file(dir.file("lpt1"));
  reminders_tests::expect_golden(printed, "letter_full.txt");

  const auto letters = letters_of(printed);
  ASSERT_EQ(letters.size(), 2u) << "no letter for the account without an address";
  EXPECT_EQ(rows_of(letters[0]), 96) << "72 rows and the 24 of the slip";
  EXPECT_NE(letters[0].find("       1234  50" + std::string(9, ' ') + "       1234  50\n"), std::string::npos)
      << "the open amount of the entries shown (not the account's balance) on both parts";
  EXPECT_EQ(reminders_tests::messages_shown(result, 42), 1) << "the account without an address";
}

TEST(ReminderLetters, PageBreakCarriesTheTotalsAndRepeatsTheHead) {
  CompanyFixture company = letter_company(0x13);  // letterhead, ruled lines, slip without payee
  test_support::put_slot_text(company.company.note_line, "");
  test_support::put_slot_text(company.company.print_note, "");
  add_customer(company, 1200, 1234.5, 0, "Customer Long");
  company.add_account(3000, "Sales");
  // Twenty-nine invoices of 40 and one of 74.5 add up to 1234.5, the customer's debit total.
  for (int i = 1; i <= 29; ++i)
    company.add_entry(records::pack_date(i, 1, 2024), 1200, 3000, 40.0, "Invoice").document_number = i;
  company.add_entry(records::pack_date(1, 3, 2024), 1200, 3000, 74.5, "Invoice");
  company.link_chains();
  TempDir dir;
  reminders_tests::install(dir, company, {make_address(1200, {"Long GmbH", "Lange Strasse 1", "8000 Zurich"}, 1, 1)},
                           {"", "Kunde 5"});
  ASSERT_EQ(reminders_tests::run_plomet(dir, print_keys()).exit_status, 0);
  const std::string printed = test_support::read_file(dir.file("lpt1"));
  reminders_tests::expect_golden(printed, "letter_page_break.txt");

  // The break follows the 27th posting line.
  const std::size_t note = printed.find(plomet_line(47) + "\n");
  ASSERT_NE(note, std::string::npos);
  const std::string before = printed.substr(0, note);
  EXPECT_NE(before.find("27     Invoice"), std::string::npos);
  EXPECT_EQ(before.find("28     Invoice"), std::string::npos);
  // 1080.00 is 27 invoices of 40. With the row count checked next, the first page is 28 + 27 + 4 +
  // 37 = 96 rows.
  EXPECT_NE(before.find("1080.00            0.00\n"), std::string::npos) << "carried totals, no grouping";
  // 28 rows of head and 27 posting lines, the break of 4 rows and 37 empty
  // ones, the head again, and the letter end as usual with the slip.
  EXPECT_EQ(rows_of(printed), 28 + 27 + 4 + 37 + 96);
}

TEST(ReminderLetters, PlainLettersWithoutOptionsAndOtherLayouts) {
  // With letter options 0, the letters below are checked for 72 rows, with six empty rows where a
  // letterhead would go.
  CompanyFixture company = letter_company(0);
  add_customer(company, 1200, 50, 0, "Customer One");
  add_customer(company, 1300, 20, 0, "Customer Two");
  company.add_account(3000, "Sales");
  company.add_entry(records::pack_date(3, 1, 2024), 1200, 3000, 50.0, "Invoice one").document_number = 1;
  // The settled invoice is account 1300's only entry, so its letter shows no posting line yet is
  // still printed.
  company.add_entry(records::pack_date(4, 1, 2024), 1300, 3000, 20.0, "Invoice two").entry_mark = records::entry_settled;
  company.link_chains();
  TempDir dir;
  // The last argument of make_address selects layouts 1 and 2, which the checks below tell apart
  // by the address lines "Extra 4" and "Extra 5".
  reminders_tests::install(dir, company,
                           {make_address(1200, {"One AG", "Street 1", "Town 1", "Extra 4", "Extra 5"}, 1),
                            make_address(1300, {"Two AG", "Street 2", "Town 2", "Extra 4", "Extra 5"}, 2)},
                           {""});
  ASSERT_EQ(reminders_tests::run_plomet(dir, print_keys()).exit_status, 0);
  const std::string printed = test_support::read_file(dir.file("lpt1"));
  reminders_tests::expect_golden(printed, "letter_plain.txt");
  const auto letters = letters_of(printed);
  ASSERT_EQ(letters.size(), 2u) << "a letter also for an account none of whose entries is shown";
  EXPECT_EQ(rows_of(letters[0]), 72);
  EXPECT_EQ(letters[0].substr(9, 6), "\n\n\n\n\n\n") << "six empty rows in place of the letterhead";
  EXPECT_NE(letters[0].find("Extra 4"), std::string::npos) << "layout 1 prints line 4";
  EXPECT_EQ(letters[0].find("Extra 5"), std::string::npos);
  EXPECT_EQ(letters[1].find("Extra"), std::string::npos) << "layout 2 prints lines 1, 2 and 3 only";
}

TEST(ReminderLetters, CurrencyViewPrintsSideAmountsAndNoSlipForAForeignAccount) {
  CompanyFixture company = letter_company(0x15);  // letterhead, payee, slip
  test_support::put_currency(company.company, 1, "USD", 1.1);
  test_support::put_currency(company.company, 2, "JPY", 150);
  // Account 1200 is kept in JPY at 150 per home unit, and account 1300 in USD at 1.1.
  add_customer(company, 1200, 300, 0, "Customer Tanaka").currency_index = 2;
  add_customer(company, 1300, 100, 0, "Customer Smith").currency_index = 1;
  company.add_account(3000, "Sales");
  auto& a = company.add_entry(records::pack_date(3, 1, 2024), 1200, 3000, 300.0, "Invoice JP");
  // 45000 is 300 * 150, and the 15000 below is 100 * 150. These are side amounts in the account's
  // currency, which the currency view prints in place of the home amounts.
  a.debit_side_amount = 45000;
  a.debit_currency = 2;
  auto& b = company.add_entry(records::pack_date(4, 1, 2024), 3000, 1200, 100.0, "Credit note JP");
  b.credit_side_amount = 15000;
  b.credit_currency = 2;
  auto& c = company.add_entry(records::pack_date(5, 1, 2024), 1300, 3000, 100.0, "Invoice US");
  // 110.25 is not 100 * 1.1, so finding it printed shows that the view takes the stored side
  // amount as it stands.
  c.debit_side_amount = 110.25;
  c.debit_currency = 1;
  company.link_chains();
  TempDir dir;
  reminders_tests::install(dir, company,
                           {make_address(1200, {"Tanaka KK", "1-2-3 Ginza", "Tokyo"}), payee_record(),
                            make_address(1300, {"Smith Inc", "1 Main St", "Boston"})},
                           {""});
  // "S" selects the currency view in place of the Enter that takes the home view.
  ASSERT_EQ(reminders_tests::run_plomet(dir, print_keys("\"S\"", "777")).exit_status, 0);
  const std::string printed = test_support::read_file(dir.file("lpt1"));
  reminders_tests::expect_golden(printed, "letter_currency.txt");
  const auto letters = letters_of(printed);
  ASSERT_EQ(letters.size(), 2u);
  EXPECT_NE(letters[0].find(" JPY        45'000\n"), std::string::npos) << "no decimals above a rate of 99";
  EXPECT_NE(letters[0].find("45'000          15'000\n"), std::string::npos) << "totals in the account's currency";
  EXPECT_EQ(letters[0].find("Payee Bank"), std::string::npos) << "no slip for a foreign-currency account";
  EXPECT_EQ(rows_of(letters[0]), 96) << "24 empty rows in place of the slip";
  EXPECT_NE(letters[1].find(" USD        110.25\n"), std::string::npos);
}

// A customer kept in CHF (0.8 per home unit): the home view prints the
// home amounts, so every posting line carries the home currency's code,
// also for the entries typed in CHF; the currency view prints the CHF side
// amounts with their code.
TEST(ReminderLetters, HomeViewLabelsEveryAmountWithTheHomeCurrency) {
  CompanyFixture company = letter_company(0);
  test_support::put_currency(company.company, 1, "CHF", 0.8);
  // The debit of 1300 is 1200 + 100, and the credit of 250 is the payment. At 0.8, the CHF sides
  // are 960, 80 and 200.
  add_customer(company, 1200, 1300, 250, "Customer Zurich").currency_index = 1;
  company.add_account(3000, "Sales");
  company.add_account(5000, "Bank");
  auto& invoice = company.add_entry(records::pack_date(3, 1, 2024), 1200, 3000, 1200.0, "Delta invoice");
  invoice.entry_currency = invoice.debit_currency = 1;
  invoice.debit_side_amount = 960.0;
  invoice.document_number = 1;
  // The fee keeps entry currency 0 while its debit side is in CHF. Its home-view line must still
  // carry the home code.
  auto& fee = company.add_entry(records::pack_date(4, 1, 2024), 1200, 3000, 100.0, "Fee typed at home");
  fee.debit_currency = 1;
  fee.debit_side_amount = 80.0;
  fee.document_number = 2;
  auto& payment = company.add_entry(records::pack_date(5, 1, 2024), 5000, 1200, 250.0, "Payment");
  payment.entry_currency = payment.credit_currency = 1;
  payment.credit_side_amount = 200.0;
  payment.document_number = 3;
  company.link_chains();

  // Each view gets its own temporary installation, so the two runs share only the company fixture.
  const auto letter_in = [&company](const std::string& view) {
    TempDir dir;
    reminders_tests::install(dir, company, {make_address(1200, {"Zurich AG", "Bahnhofstrasse 1", "8001 Zurich"})},
                             {""});
    EXPECT_EQ(reminders_tests::run_plomet(dir, print_keys(view)).exit_status, 0) << view;
    return test_support::read_file(dir.file("lpt1"));
  };
  const auto expect_lines = [](const std::string& letter, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      EXPECT_NE(letter.find(line + "\n"), std::string::npos) << line << "\nin\n" << letter;
  };
  const std::string home = letter_in("<Enter>");
  // Each expected home-view line carries EUR, the code printed for every amount in this view.
  expect_lines(home, {" 3-01-24 1      Delta invoice                    EUR      1'200.00",
                      " 4-01-24 2      Fee typed at home                EUR        100.00",
                      " 5-01-24 3      Payment                          EUR                      250.00"});
  EXPECT_EQ(home.find("CHF"), std::string::npos) << "no amount of the home view is labelled CHF";
  EXPECT_NE(home.find(plomet_line(50)), std::string::npos);
  // The balance is 1200 + 100 - 250 = 1050 at home. In CHF the same balance is 960 + 80 - 200 =
  // 840.
  EXPECT_NE(home.find("1'050.00\n"), std::string::npos) << "the balance in home currency";

  const std::string in_currency = letter_in("\"S\"");
  expect_lines(in_currency, {" 3-01-24 1      Delta invoice                    CHF        960.00",
                             " 4-01-24 2      Fee typed at home                CHF         80.00",
                             " 5-01-24 3      Payment                          CHF                      200.00"});
  EXPECT_NE(in_currency.find("840.00\n"), std::string::npos) << "the balance in CHF";
}

TEST(ReminderLetters, APrinterThatCannotBeOpenedStopsTheRun) {
  CompanyFixture company = letter_company(0);
  // A device path inside a folder that does not exist makes opening the printer fail.
  test_support::put_slot_text(company.company.printer_device_1, "missing-folder/lpt1");
  add_customer(company, 1200, 10);
  TempDir dir;
  reminders_tests::install(dir, company, {make_address(1200, {"A"})}, {""});
  const auto result = reminders_tests::run_plomet(dir, print_keys());
  ASSERT_EQ(result.exit_status, 0);
  // The run yields a single snapshot, taken at the bell, with message 61 shown once.
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].reason, "bell");
  EXPECT_EQ(reminders_tests::messages_shown(result, 61), 1);
  EXPECT_EQ(shots[0].text(23, 2, 5), "    ") << "no account was taken";
}

TEST(PaymentSlip, OpenAmountSplitsIntoUnitsAndHundredths) {
  struct Case {
    double amount;
    std::string units, hundredths;
  };
  // Units are right-aligned in nine characters and grow past them, as the twelve digits of the
  // last case do. A minus sign stays with the units, and the hundredths come as two digits in each
  // case.
  for (const Case& c : std::vector<Case>{{1234.5, "     1234", "50"},
                                         {0.07, "        0", "07"},
                                         {-12.5, "      -12", "50"},
                                         {123456789012.25, "123456789012", "25"}}) {
    const auto split = plomet::split_slip_amount(c.amount);
    EXPECT_EQ(split.units, c.units) << c.amount;
    EXPECT_EQ(split.hundredths, c.hundredths) << c.amount;
  }
}

}  // namespace
