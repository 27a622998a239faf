// The amounts the entry form books: whole cents on every way into its
// amount fields (typed, the old value brought back with Enter, offered by
// the VAT pop-up) and never more than the records keep to the cent. Each
// case runs the journal program on a small company and reads the files.
#include <gtest/gtest.h>

#include <string>

#include "journal/company_bytes.h"
#include "journal/vosk_run.h"
#include "records/booked_amount.h"
#include "records/journal_record.h"
#include "support/record_fields.h"

namespace {

using test_support::CompanyFixture;
using vosk_test::basic_company;
using vosk_test::DataDir;
using vosk_test::date_keys;
using vosk_test::posting_run;
using vosk_test::run_vosk;
using vosk_test::text_line;
using vosk_test::typed;

constexpr int kAmountTooLarge = 207;  // "Amount too large, at most:"
constexpr int kTotalTooLarge = 208;   // "Total too large, account:"

// An entry up to its amount field: date, cash 1000 against sales 3200, no
// document, a description, the home currency.
std::string head_keys(const std::string& debit = "1000", const std::string& credit = "3200") {
  return date_keys(16, 3, 2024) + " " + typed(debit) + " " + typed(credit) + " <Enter> \"Edge\" <Enter> <Enter>";
}

// Account 3200 proposes VAT code 1 at 22 %.
CompanyFixture company_with_vat() {
  CompanyFixture c = basic_company();
  c.account(3200)->default_vat_code = 1;
  c.vat_table.vat_rates[1] = 22;
  test_support::put_slot_text(c.vat_table.vat_names[1], "Standard");
  return c;
}

int count_of(const std::string& events, const std::string& what) {
  int n = 0;
  for (std::size_t at = events.find(what); at != std::string::npos; at = events.find(what, at + 1)) ++n;
  return n;
}

// The amount field keeps to its two decimals whichever way the text came:
// typed, or the pre-filled amount brought back with Enter and typed on.
TEST(BookedAmounts, TheAmountFieldTakesNoThirdDecimalOnAnyWayIn) {
  struct Case {
    const char* name;
    std::string first_amount;   // keys of the first entry's amount field
    std::string second_amount;  // keys of the second entry's, pre-filled with the first amount
    double first, second;
  };
  const Case cases[] = {
      {"typed", "\"1.239\" <Enter>", "\"12.507\" <Enter>", 1.23, 12.5},
      {"recalled on a new form", "<Enter> \"4\" \"4\" <Enter>", "\"12.50\" <Enter>", 0, 12.5},
      {"recalled after a pre-filled 12.50", "\"12.50\" <Enter>", "<Enter> \"7\" <Enter>", 12.5, 12.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataDir data(basic_company());
    const auto run = run_vosk(data.path(), posting_run(head_keys() + " " + c.first_amount + " " + head_keys() + " " +
                                                       c.second_amount));
    ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
    CompanyFixture after = data.load();
    ASSERT_EQ(after.journal_header.last_index, 2);
    EXPECT_EQ(after.entries[0].amount, c.first);
    EXPECT_EQ(after.entries[1].amount, c.second);
    EXPECT_EQ(after.account(1000)->debit_total, c.first + c.second);
    EXPECT_EQ(after.account(3200)->credit_total, c.first + c.second);
  }
}

// The VAT pop-up books whole cents: the VAT worked out from the rate is
// rounded as it is shown, and the VAT amount brought back with F9 and
// Enter takes no third decimal.
TEST(BookedAmounts, TheVatPopUpBooksWholeCents) {
  DataDir data(company_with_vat());
  const std::string worked_out = head_keys() + " \"108.10\" <Enter> <Enter>";  // 22 % of 108.10: 23.782
  const std::string recalled = head_keys() + " \"100\" <Enter> <F9> <Enter> \"5\" <Enter>";
  const auto run = run_vosk(data.path(), posting_run(worked_out + " " + recalled));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 2);
  EXPECT_EQ(after.entries[0].vat_amount, 23.78);
  EXPECT_EQ(after.entries[1].vat_amount, 22.0);
}

// Half a cent of a VAT worked out from a rate goes away from zero, as a
// bookkeeper rounds it, whichever way the binary doubles of amount and
// rate fall; what the pop-up shows is what is booked.
TEST(BookedAmounts, TheVatPopUpRoundsHalfACentAwayFromZero) {
  CompanyFixture company = company_with_vat();
  company.vat_table.vat_rates[1] = 10;
  company.vat_table.vat_rates[2] = 2.5;
  company.vat_table.vat_rates[3] = 0.5;
  company.add_account(3210, "Sales 2.5").default_vat_code = 2;
  company.add_account(3220, "Sales 0.5").default_vat_code = 3;
  struct Case {
    const char* credit;
    const char* amount;
    double vat;
    const char* shown;
  };
  const Case cases[] = {{"3200", "0.05", 0.01, "0.01"}, {"3200", "0.15", 0.02, "0.02"}, {"3200", "1.05", 0.11, "0.11"},
                        {"3200", "2.45", 0.25, "0.25"}, {"3210", "0.60", 0.02, "0.02"}, {"3220", "3.00", 0.02, "0.02"}};
  std::string keys;
  for (const Case& c : cases) keys += head_keys("1000", c.credit) + " " + typed(c.amount) + " <Screen> <Enter> ";
  DataDir data(company);
  const auto run = run_vosk(data.path(), posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(std::string(cases[i].amount) + " to " + cases[i].credit);
    EXPECT_EQ(after.entries[i].vat_amount, cases[i].vat);
    const std::string shown = run.screen(static_cast<int>(i)).text(12, 32, 48);
    EXPECT_EQ(shown.substr(shown.find_first_not_of(' ')), cases[i].shown);
  }
}

// An amount the records cannot keep to the cent is refused with the
// message and the field asked again, in the amount field, the VAT pop-up
// and a currency amount; the largest one is booked as typed.
TEST(BookedAmounts, AnAmountBeyondWhatTheRecordsKeepIsRefused) {
  const std::string message = text_line(kAmountTooLarge) + " 70'368'744'177'663.99";
  struct Case {
    const char* name;
    CompanyFixture company;
    std::string keys;  // from the amount field on
    bool refused;
    std::string debit = "1000";
  };
  CompanyFixture high_rate = company_with_vat();
  high_rate.vat_table.vat_rates[1] = 999;
  CompanyFixture dollars = basic_company();
  dollars.add_account(1020, "Dollars").currency_index = 1;  // USD at 0.95
  const Case cases[] = {
      {"17 digits without a point", basic_company(), "\"99999999999999999\" <Enter>", true},
      {"the mask's largest amount", basic_company(), "\"99999999999999.99\" <Enter>", true},
      {"one cent above the largest", basic_company(), "\"70368744177664\" <Enter>", true},
      {"the largest amount", basic_company(), "\"70368744177663.99\" <Enter>", false},
      {"a VAT amount typed with F9", company_with_vat(), "\"100\" <Enter> <F9> \"99999999999999.99\" <Enter>", true},
      {"a VAT worked out at 999 %", high_rate, "\"70000000000000\" <Enter> <Enter>", true},
      {"a currency amount", dollars, "\"100\" <Enter> \"99999999999999.99\" <Enter>", true, "1020"},
      {"a home amount worked out from the currency amount", dollars,
       "\"0\" <Enter> \"70000000000000\" <Enter> \"0\" <Enter>", true, "1020"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataDir data(c.company);
    vosk_test::RunOptions options;
    options.snapshot_on_pause = true;
    // After a refusal the field is asked again: Esc leaves the form.
    const auto run = run_vosk(data.path(), posting_run(head_keys(c.debit) + " " + c.keys), options);
    ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
    EXPECT_EQ(test_support::shows_message(run.result, message), c.refused);
    CompanyFixture after = data.load();
    if (c.refused) {
      EXPECT_EQ(after.journal_header.last_index, 0) << "nothing booked";
      EXPECT_EQ(after.account(static_cast<std::int32_t>(std::stol(c.debit)))->debit_total, 0);
      EXPECT_EQ(after.account(3200)->credit_total, 0);
    } else {
      ASSERT_EQ(after.journal_header.last_index, 1);
      EXPECT_EQ(after.entries[0].amount, records::kLargestBookedAmount);
      EXPECT_EQ(after.account(1000)->debit_total, 70'368'744'177'663.99);
    }
  }
}

// An entry that would take an account's total (or the suspense record's)
// beyond what a record keeps to the cent is not posted: the message names
// the account, nothing is booked and the form comes again. Up to the limit
// it is posted.
TEST(BookedAmounts, AnEntryThatWouldTakeATotalBeyondTheLimitIsNotPosted) {
  struct Case {
    const char* name;
    std::string debit, credit, amount;
    const char* account;  // named by the message; empty when posted
  };
  const Case cases[] = {
      {"the debit account's total", "1000", "3200", "368744177664", "1000"},
      {"the credit account's total", "3200", "1000", "368744177664", "1000"},
      {"the suspense record's total", "1100", "0", "368744177664", "0"},
      {"a total up to the limit", "1000", "3200", "368744177663.99", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompanyFixture company = basic_company();
    records::AccountRecord& cash = *company.account(1000);
    cash.debit_total = cash.credit_total = cash.debit_total_cur = cash.credit_total_cur = 70'000'000'000'000.0;
    company.account_header.suspense_totals.credit_total = 70'000'000'000'000.0;
    DataDir data(company);
    const auto before = vosk_test::company_bytes(data.path());
    vosk_test::RunOptions options;
    options.snapshot_on_pause = true;
    const auto run = run_vosk(data.path(), posting_run(head_keys(c.debit, c.credit) + " " + typed(c.amount)), options);
    ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
    const std::string message = text_line(kTotalTooLarge) + " " + c.account;
    if (*c.account != '\0') {
      EXPECT_TRUE(test_support::shows_message(run.result, message));
      EXPECT_EQ(vosk_test::company_bytes(data.path()), before) << "nothing booked";
    } else {
      CompanyFixture after = data.load();
      ASSERT_EQ(after.journal_header.last_index, 1);
      EXPECT_EQ(after.account(1000)->debit_total, records::kLargestBookedAmount);
    }
  }
}

// A refused amount leaves the field asked again: the amount typed next is
// booked, and a refused VAT amount is typed again in the pop-up.
TEST(BookedAmounts, TheFieldIsAskedAgainAfterARefusal) {
  DataDir data(company_with_vat());
  const auto run = run_vosk(data.path(), posting_run(head_keys() + " \"99999999999999.99\" <Enter> \"200\" <Enter>" +
                                                     " <F9> \"70368744177664\" <Enter> \"44\" <Enter>"));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  EXPECT_EQ(count_of(run.result.events, "pause"), 2) << "one message for each refusal";
  CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(after.entries[0].amount, 200);
  EXPECT_EQ(after.entries[0].vat_amount, 44);
}

}  // namespace
