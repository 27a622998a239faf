// The entry form of the running journal program: currency amounts, the
// function-key texts, the stored amounts, the VAT pop-up, navigation and
// every refusal, seen in the files and on the screen.
#include <gtest/gtest.h>

#include <string>

#include "journal/vosk_run.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/invariants.h"
#include "support/record_fields.h"

namespace {

using records::pack_date;
using test_support::CompanyFixture;
using vosk_test::basic_company;
using vosk_test::DataDir;
using vosk_test::date_keys;
using vosk_test::entry_keys;
using vosk_test::kTakeOffer;
using vosk_test::posting_run;
using vosk_test::run_vosk;
using vosk_test::text_line;
using vosk_test::typed;


// The message shown at (41, 25) in the snapshot.
std::string message_in(const test_support::Snapshot& s, int line) {
  // The end column is 40 plus the length of the expected line, and the range is inclusive, so
  // exactly that many characters from column 41 are compared: a 12-character message is read from
  // columns 41 to 52.
  return s.text(25, 41, 40 + static_cast<int>(text_line(line).size()));
}

// basic_company with a dollar account 1020 (USD at 0.95).
CompanyFixture company_with_dollars() {
  CompanyFixture c = basic_company();
  // add_account returns a reference to the new record, so the currency index is set on the account
  // stored in the fixture itself.
  c.add_account(1020, "Dollars").currency_index = 1;
  return c;
}

// The first part of an entry: date, accounts, no document, a description,
// the home currency.
std::string head_keys(const std::string& debit, const std::string& credit, const std::string& text = "Entry") {
  // The keys stop right before the amount field, so each test goes on with its own amounts and
  // offers.
  return date_keys(9, 3, 2024) + " " + typed(debit) + " " + typed(credit) + " <Enter> " + typed(text) + " <Enter>";
}

// Trace: 100.00 home on the dollar debit side gives 100 × 0.95 = 95.00 as the offer, while the
// credit account 3200 stays in the home currency and takes 100.00 unchanged.
TEST(EntryForm, CurrencyAmountsAreOfferedFromTheHomeAmount) {
  DataDir data(company_with_dollars());
  // 100.00 home: the dollar side offers 95.00, the home side then 100.00,
  // and the form ends after the credit side.
  auto run = run_vosk(data.path(), posting_run(head_keys("1020", "3200") + " \"100\" <Enter> " + kTakeOffer + " " +
                                               kTakeOffer));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  // last_index 1 means exactly one entry was stored, so the form ended after the credit side
  // instead of asking again.
  ASSERT_EQ(after.journal_header.last_index, 1);
  const auto& e = after.entries[0];
  EXPECT_EQ(e.amount, 100);
  EXPECT_EQ(e.debit_side_amount, 95);
  EXPECT_EQ(e.credit_side_amount, 100);
  EXPECT_EQ(e.debit_currency, 1);
  EXPECT_EQ(e.credit_currency, 0);
  // An empty report means the stored company breaks none of the checked invariants.
  EXPECT_EQ(test_support::invariant_report(after), "");
}

// Trace: with the home amount 0, the 95 typed on the dollar side gives 95 / 0.95 = 100.00, offered
// on the home side and then again in the amount field, which the second kTakeOffer accepts.
TEST(EntryForm, TheHomeAmountIsDerivedFromTheLargerSide) {
  DataDir data(company_with_dollars());
  // Home amount 0, dollar side 95: the home side offers 100.00, and the
  // form goes back to the amount with 100.00 offered.
  auto run = run_vosk(data.path(), posting_run(head_keys("1020", "3200") + " \"0\" <Enter> \"95\" <Enter> " +
                                               kTakeOffer + " <Screen> " + kTakeOffer));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  // The shot is taken after the home side is accepted, so row 25 must show the amount field's
  // line.
  EXPECT_EQ(run.screen(0).text(25, 1, static_cast<int>(text_line(26).size())), text_line(26))
      << "back in the amount field";
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(after.entries[0].amount, 100);
  EXPECT_EQ(after.entries[0].debit_side_amount, 95);
  EXPECT_EQ(after.entries[0].credit_side_amount, 100);
}

// Each zero typed while the other currency amount is also zero is refused and sends the form to
// the other field, until 80 is typed and the offer is taken.
TEST(EntryForm, ZeroInBothCurrencyAmountsAlternatesBetweenThem) {
  DataDir data(company_with_dollars());
  auto run = run_vosk(data.path(), posting_run(head_keys("1020", "3200") +
                                               " \"100\" <Enter> \"0\" <Enter> \"0\" <Enter> <Screen> \"0\" <Enter>"
                                               " <Screen> \"80\" <Enter> " + kTakeOffer));
  // The dollar side is then offered from the home side: 80 x 0.95.
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  EXPECT_EQ(run.screen(0).text(25, 1, static_cast<int>(text_line(27).size())), text_line(27));
  // The second refusal shows a different line, 28, so the two shots tell the alternating fields
  // apart.
  EXPECT_EQ(run.screen(1).text(25, 1, static_cast<int>(text_line(28).size())), text_line(28));
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(after.entries[0].debit_side_amount, 76);
  EXPECT_EQ(after.entries[0].credit_side_amount, 80);
}

// Each pair is the keys typed in the description and the text stored for them; the Tab case shows
// that Tab adds nothing to the text.
TEST(EntryForm, FunctionKeysInsertTheirTexts) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Shift-F3> <Enter>", "f3"},
      {"<F1> <Enter>", "F1"},
      {"<Alt-F10> \" due\" <Enter>", "Alt-F10 due"},
      {"\"Rent\" <Tab> <Enter>", "Rent"},
  };
  // Every case gets a fresh data directory, so each run stores its entry as entry 1.
  for (const auto& [keys, text] : cases) {
    DataDir data(basic_company());
    const std::string entry = date_keys(9, 3, 2024) + " \"1000\" <Enter> \"3200\" <Enter> <Enter> " + keys +
                              " <Enter> \"10\" <Enter>";
    auto run = run_vosk(data.path(), posting_run(entry));
    ASSERT_EQ(run.result.exit_status, 0) << keys;
    const CompanyFixture after = data.load();
    ASSERT_EQ(after.journal_header.last_index, 1) << keys;
    EXPECT_EQ(records::slot_string(after.entries[0].entry_text), text) << keys;
  }
}

TEST(EntryForm, AnEmptyDescriptionKeepsTheFormInItsField) {
  DataDir data(basic_company());
  const std::string entry = date_keys(9, 3, 2024) + " \"1000\" <Enter> \"3200\" <Enter> <Enter> <Enter> <Screen>" +
                            " <Down> <Screen> \"Rent\" <Enter> <Enter> \"10\" <Enter>";
  auto run = run_vosk(data.path(), posting_run(entry));
  ASSERT_EQ(run.result.exit_status, 0);
  for (int shot = 0; shot < 2; ++shot)
    EXPECT_EQ(run.screen(shot).text(25, 1, static_cast<int>(text_line(24).size())), text_line(24)) << shot;
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(records::slot_string(after.entries[0].entry_text), "Rent");
}

TEST(EntryForm, UpPassesBackOverFieldsThatAreNotShown) {
  CompanyFixture c = basic_company();
  DataDir plain(c);
  // Up in the description goes back to the document (no analysis code, no
  // VAT code); with both switched on it goes to the VAT code.
  const std::string keys = date_keys(9, 3, 2024) + " \"1000\" <Enter> \"3200\" <Enter> <Enter> <Up> <Screen>";
  auto run = run_vosk(plain.path(), posting_run(keys + " <Esc>"));
  // Padding to 39 columns compares the whole left part of row 25, so text left over from an
  // earlier field also fails the check.
  EXPECT_EQ(run.screen(0).text(25, 1, 39), vosk_test::padded(text_line(23), 39));

  // Switching on the analysis code and giving VAT register class 0x01 at index 2 makes both extra
  // fields appear, so Up has more fields to pass through.
  c.company.entry_options = records::entry_analysis_code;
  c.company.vat_register_classes[2] = 0x01;
  DataDir both(c);
  run = run_vosk(both.path(), posting_run(date_keys(9, 3, 2024) +
                                          " \"1000\" <Enter> \"3200\" <Enter> <Enter> <Enter> <Enter> <Up> <Screen>"
                                          " <Up> <Screen> <Esc>"));
  EXPECT_EQ(run.screen(0).text(25, 1, 39), vosk_test::padded(text_line(61), 39));
  EXPECT_EQ(run.screen(1).text(25, 1, 39), vosk_test::padded(text_line(166), 39));
}

TEST(EntryForm, RefusedAccountsAndDatesAreAskedAgain) {
  struct Case {
    const char* name;
    // The keys end with the accepted credit account, so every case goes on with the same
    // description and amount.
    std::string keys;  // up to the accepted credit account
    // Refusals with a message pause the program, which takes a snapshot; the silent ones leave no
    // events.
    int message_line;  // -1: refused without a message
  };
  const std::string date = date_keys(9, 3, 2024);
  const Case cases[] = {
      {"equal accounts", date + " \"1000\" <Enter> \"1000\" <Enter> \"3200\" <Enter>", 30},
      {"both sides empty", date + " \"0\" <Enter> \"0\" <Enter> <Up> \"1000\" <Enter> \"3200\" <Enter>", 30},
      {"fewer than four digits", date + " \"999\" <Enter> \"1000\" <Enter> \"3200\" <Enter>", 16},
      {"four digits with zeros in front", date + " \"0999\" <Enter> \"1000\" <Enter> \"3200\" <Enter>", 16},
      {"a date left empty in an empty journal", "<Enter> " + date + " \"1000\" <Enter> \"3200\" <Enter>", -1},
  };
  for (const auto& c : cases) {
    DataDir data(basic_company());
    // snapshot_on_pause records a shot whenever the program waits on a message, so the first shot
    // holds the refusal text.
    auto run = run_vosk(data.path(), posting_run(c.keys + " <Enter> \"Rent\" <Enter> <Enter> \"10\" <Enter>"),
                        {.snapshot_on_pause = true});
    ASSERT_EQ(run.result.exit_status, 0) << c.name;
    if (c.message_line >= 0) {
      ASSERT_FALSE(run.shots.empty()) << c.name;
      EXPECT_EQ(run.shots[0].reason, "pause") << c.name;
      EXPECT_EQ(message_in(run.shots[0], c.message_line), text_line(c.message_line)) << c.name;
    } else {
      // A refusal without a message must produce no event at all.
      EXPECT_EQ(run.result.events, "") << c.name;
    }
    const CompanyFixture after = data.load();
    // Whatever was refused, the single stored entry holds the values typed after the refusal: the
    // date, debit 1000 and credit 3200.
    ASSERT_EQ(after.journal_header.last_index, 1) << c.name;
    EXPECT_EQ(after.entries[0].entry_date, pack_date(9, 3, 2024)) << c.name;
    EXPECT_EQ(after.entries[0].debit_account, 1000) << c.name;
    EXPECT_EQ(after.entries[0].credit_account, 3200) << c.name;
    EXPECT_EQ(test_support::invariant_report(after), "") << c.name;
  }
}

TEST(EntryForm, AnAccountWhoseCurrencyCannotBeUsedIsRefused) {
  CompanyFixture c = basic_company();
  // Index 12 names no usable currency, so this account's currency cannot be found.
  c.add_account(1030, "Damaged").currency_index = 12;
  c.add_account(1040, "No rate").currency_index = 2;  // currency 2 has rate 0
  // Each account is typed as the debit, refused, and followed by 1000, which the form accepts when
  // it asks again.
  for (const char* account : {"1030", "1040"}) {
    DataDir data(c);
    auto run = run_vosk(data.path(),
                        posting_run(date_keys(9, 3, 2024) + " " + typed(account) +
                                    " \"1000\" <Enter> \"3200\" <Enter> <Enter> \"Rent\" <Enter> <Enter> \"10\" <Enter>"),
                        {.snapshot_on_pause = true});
    ASSERT_EQ(run.result.exit_status, 0) << account;
    ASSERT_FALSE(run.shots.empty());
    EXPECT_EQ(message_in(run.shots[0], 211), text_line(211)) << account;
    const CompanyFixture after = data.load();
    ASSERT_EQ(after.journal_header.last_index, 1);
    EXPECT_EQ(after.entries[0].debit_account, 1000) << account;
  }
}

// A company whose account 3200 proposes VAT code 1 at 7.7%; the VAT-code
// field is not shown.
CompanyFixture company_with_vat() {
  CompanyFixture c = basic_company();
  c.account(3200)->default_vat_code = 1;
  // Index 1 matches the default VAT code of account 3200, so the pop-up finds this rate.
  c.vat_table.vat_rates[1] = 7.7;
  test_support::put_slot_text(c.vat_table.vat_names[1], "Standard");
  return c;
}

TEST(EntryForm, TheVatPopUpRunsForTheAccountsVatCode) {
  DataDir data(company_with_vat());
  // The Enter after the shot accepts the pop-up with its proposed VAT.
  auto run = run_vosk(data.path(), posting_run(head_keys("1100", "3200") + " \"100\" <Enter> <Screen> <Enter>"));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const auto& s = run.screen(0);
  EXPECT_NE(s.text(10, 31, 67).find(text_line(85)), std::string::npos) << "the pop-up's title";
  // Row 11 holds the rate with six decimals and the name padded to the pop-up's width, 31 columns
  // from 32 to 62.
  EXPECT_EQ(s.text(11, 32, 62), "  7.700000 Standard            ");
  // 100.00 at 7.7% gives 7.70, right-aligned in columns 32 to 48.
  EXPECT_EQ(s.text(12, 32, 48), "             7.70");
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(after.entries[0].vat_code, 1);
  EXPECT_EQ(after.entries[0].vat_rate, 7.7);
  // The double is compared exactly, so the stored amount must equal the value of 100 / 100 × 7.7
  // computed in this order.
  EXPECT_EQ(after.entries[0].vat_amount, 100.0 / 100 * 7.7);
}

TEST(EntryForm, StoredAmountsArePickedWithDown) {
  DataDir data(company_with_vat());
  // Entry 1 with VAT 7.70 overridden to 5.00 with F9; in entry 2 Down
  // opens the picker, whose fourth entry is the last VAT amount.
  const std::string first = head_keys("1100", "3200") + " \"100\" <Enter> <F9> \"5\" <Enter>";
  const std::string second = date_keys(10, 3, 2024) + " \"1000\" <Enter> \"1100\" <Enter> <Enter> \"Cash\" <Enter>" +
                             " <Enter> <Down> <Screen> <Down> <Down> <Down> <Enter> " + kTakeOffer;
  auto run = run_vosk(data.path(), posting_run(first + " " + second));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const auto& s = run.screen(0);
  EXPECT_NE(s.text(7, 31, 60).find(text_line(201)), std::string::npos) << "the picker's title";
  for (int line = 202; line <= 206; ++line) EXPECT_EQ(s.text(line - 194, 32, 31 + static_cast<int>(text_line(line).size())), text_line(line));
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 2);
  EXPECT_EQ(after.entries[0].vat_amount, 5);
  // Three Downs reach the fourth picker line, the overridden VAT 5.00, which becomes the second
  // entry's amount.
  EXPECT_EQ(after.entries[1].amount, 5);
}

TEST(EntryForm, ThePickerLeftWithEscGivesTheOpenImbalance) {
  DataDir data(basic_company());
  const std::string first = date_keys(9, 3, 2024) + " \"1000\" <Enter> \"0\" <Enter> <Enter> \"In\" <Enter> <Enter>"
                            " \"50\" <Enter>";
  const std::string second = date_keys(10, 3, 2024) + " \"1100\" <Enter> \"3200\" <Enter> <Enter> \"Out\" <Enter>"
                             " <Enter> <Down> <Esc> " + kTakeOffer;
  auto run = run_vosk(data.path(), posting_run(first + " " + second));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 2);
  EXPECT_EQ(after.entries[1].amount, 50);
  // The second entry has both accounts, so it leaves the open imbalance at 50.
  EXPECT_EQ(after.journal_header.open_imbalance, 50);
}

TEST(EntryForm, F10EmptiesTheStoredAmounts) {
  DataDir data(basic_company());
  const std::string first = date_keys(9, 3, 2024) + " \"1000\" <Enter> \"0\" <Enter> <Enter> \"In\" <Enter> <Enter>"
                            " \"50\" <Enter>";
  const std::string second = date_keys(10, 3, 2024) + " \"1100\" <Enter> \"3200\" <Enter> <Enter> \"Out\" <Enter>"
                             " <Enter> <F10> \"20\" <Enter>";
  auto run = run_vosk(data.path(), posting_run(first + " " + second));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 2);
  EXPECT_EQ(after.journal_header.open_imbalance, 0) << "the open imbalance is no longer offered or kept";
  EXPECT_EQ(after.account_header.suspense_totals.credit_total, 50) << "the suspense record is not touched";
}

}  // namespace
