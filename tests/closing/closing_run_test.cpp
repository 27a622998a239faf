// The closing run end to end: the new company's four files from a sample
// company, the old company's files untouched, the new year's totals tied
// to its journal and unchanged by the rebuild program.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "closing/darvik_run.h"
#include "closing/new_year_checks.h"
#include "records/booked_amount.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/invariants.h"

namespace {

using namespace darvik_tests;
using records::AccountRecord;
using records::JournalRecord;
using test_support::CompanyFixture;

const records::PackedDate kClosingDate = records::pack_date(31, 12, 2023);

const std::string kClosingToCompany2 = "\"1\" " + closing_keys("C", "002", "31", "12", "2023", "2100");

const AccountRecord& account_of(const CompanyFixture& company, int number) {
  for (const auto& account : company.accounts)
    if (account.account_number == number) return account;
  throw std::runtime_error("no account " + std::to_string(number));
}

std::string text_of(const JournalRecord& entry) { return records::slot_string(entry.entry_text); }

struct ClosedSample : testing::Test {
  void SetUp() override {
    old_files = d.company_bytes("001");
    result = d.run(kClosingToCompany2 + "<Screen> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << result.screens;
    after = d.load("002");
  }
  CompanyFixture before = sample_company();
  DarvikDir d{before};
  std::vector<test_support::Bytes> old_files;
  test_support::ProgramResult result;
  CompanyFixture after;
};

TEST_F(ClosedSample, OldCompanyIsUntouchedAndRecordAndVatTableAreCopied) {
  EXPECT_EQ(d.company_bytes("001"), old_files);
  EXPECT_EQ(d.bytes("DITTA.002"), d.bytes("DITTA.001"));
  EXPECT_EQ(d.bytes("TASSE.002"), d.bytes("TASSE.001"));
  // No temporary copy and no working file is left.
  const std::vector<std::string> expected = {"DARVIK.ENG", "DITTA.001",  "DITTA.002",  "MASDAT.001", "MASDAT.002",
                                             "TASSE.001",  "TASSE.002",  "VOSKNA.001", "VOSKNA.002"};
  EXPECT_EQ(d.file_names(), expected);
}

TEST_F(ClosedSample, AccountsStandInTextOrderWithTheirBalancesCarriedForward) {
  EXPECT_EQ(account_numbers(after), (std::vector<int>{1, 10, 1000, 1001, 10010, 1002, 2000, 2100, 3000, 4000}))
      << "10010 before 1002: the text order";
  EXPECT_EQ(after.account_header.account_count, 10);
  EXPECT_EQ(after.account_header.state_word, records::AccountFileState::sorted_by_number_text);
  // Suspense totals as in the old header.
  EXPECT_EQ(std::memcmp(&after.account_header.suspense_totals, &before.account_header.suspense_totals,
                        sizeof(records::SuspenseTotals)),
            0);

  struct Expected {
    int number;
    double debit, credit, debit_cur, credit_cur, previous, previous_cur;
    int first, last, movements;
  };
  const std::vector<Expected> table = {
      {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1000, 550, 0, 550, 0, 550, 550, 1, 1, 1},
      {1001, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // debit = credit: no balance, no entry
      {10010, 50, 0, 50, 0, 50, 50, 2, 2, 1},
      {1002, 1750, 0, 1925, 0, 1750, 1925, 3, 3, 1},
      {2000, 0, 800, 0, 800, -800, -800, 4, 4, 1},
      {2100, 0, 1550, 0, 1550, -500, -500, 5, 6, 2},  // with the result of 1050
      {3000, 0, 0, 0, 0, -2400, -2400, 0, 0, 0},      // profit and loss: from zero
      {4000, 0, 0, 0, 0, 1450, 1450, 0, 0, 0},
  };
  for (const auto& e : table) {
    const AccountRecord& a = account_of(after, e.number);
    SCOPED_TRACE("account " + std::to_string(e.number));
    EXPECT_EQ(a.debit_total, e.debit);
    EXPECT_EQ(a.credit_total, e.credit);
    EXPECT_EQ(a.debit_total_cur, e.debit_cur);
    EXPECT_EQ(a.credit_total_cur, e.credit_cur);
    EXPECT_EQ(a.previous_year_balance, e.previous);
    EXPECT_EQ(a.previous_year_currency_balance, e.previous_cur);
    EXPECT_EQ(a.first_entry, e.first);
    EXPECT_EQ(a.last_entry, e.last);
    EXPECT_EQ(a.movement_count, e.movements);
    EXPECT_EQ(a.last_debit_date, 0u);
    EXPECT_EQ(a.last_credit_date, 0u);
    // Everything else is carried: name, currency, codes, references,
    // period figures (the month figures are the new journal's, below).
    AccountRecord old = account_of(before, e.number);
    AccountRecord carried = a;
    for (AccountRecord* r : {&old, &carried}) {
      std::memset(r->monthly_movement, 0, sizeof r->monthly_movement);
      r->last_debit_date = r->last_credit_date = 0;
      r->first_entry = r->last_entry = 0;
      r->debit_total = r->credit_total = r->debit_total_cur = r->credit_total_cur = 0;
      r->previous_year_balance = r->previous_year_currency_balance = 0;
      r->movement_count = 0;
    }
    EXPECT_EQ(std::memcmp(&old, &carried, sizeof old), 0);
  }
}

TEST_F(ClosedSample, JournalHoldsTheOpeningEntriesAndTheResultEntry) {
  ASSERT_EQ(after.journal_header.last_index, 6);
  records::JournalFileHeader header{};
  header.opening_date = kClosingDate;
  header.last_index = 6;
  EXPECT_EQ(std::memcmp(&after.journal_header, &header, sizeof header), 0) << "every other header byte 0";

  struct Expected {
    int debit, credit;
    double amount, debit_side, credit_side;
    int debit_currency, credit_currency;
    int prev_debit, prev_credit, next_debit, next_credit;
    std::string text;
  };
  const std::string suffix = darvik_line(51);
  const std::vector<Expected> table = {
      {1000, 0, 550, 550, 0, 0, 0, 0, 0, 0, 0, "Cash" + suffix},
      {10010, 0, 50, 50, 0, 0, 0, 0, 0, 0, 0, "Petty cash" + suffix},
      {1002, 0, 1750, 1925, 0, 1, 0, 0, 0, 0, 0, std::string("Bank current account").substr(0, 18) + suffix},
      {0, 2000, 800, 0, 800, 0, 0, 0, 0, 0, 0, "Payables" + suffix},
      {0, 2100, 500, 0, 500, 0, 0, 0, 0, 0, 6, "Capital" + suffix},
      {0, 2100, 1050, 0, 1050, 0, 0, 0, 5, 0, 0, "Capital" + suffix},  // the result
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& x = table[i];
    JournalRecord expected{};
    expected.entry_date = kClosingDate;
    expected.debit_account = x.debit;
    expected.credit_account = x.credit;
    expected.amount = x.amount;
    expected.debit_side_amount = x.debit_side;
    expected.credit_side_amount = x.credit_side;
    expected.debit_currency = static_cast<std::int16_t>(x.debit_currency);
    expected.credit_currency = static_cast<std::int16_t>(x.credit_currency);
    expected.prev_debit = x.prev_debit;
    expected.prev_credit = x.prev_credit;
    expected.next_debit = x.next_debit;
    expected.next_credit = x.next_credit;
    ASSERT_TRUE(records::set_slot_text(expected.entry_text, x.text));
    EXPECT_EQ(std::memcmp(&after.entries[i], &expected, sizeof expected), 0)
        << "entry " << i + 1 << ": " << text_of(after.entries[i]);
  }
}

TEST_F(ClosedSample, EntriesAreShownInTheWorkAreaAndTheCurrentCompanyReloaded) {
  const auto screen = last_screen(result);
  EXPECT_EQ(result.events, "") << "no message, no bell";
  // Date, debit and credit account, document, text cut to 25, currency,
  // amount and entry number, from column 2 of the work area. The currency
  // is the one the amount was typed in: home currency for every entry.
  EXPECT_EQ(screen.text(5, 2, 79), "31-12-2023 1000   0      0 Cash - opening            EUR          550.00     1");
  EXPECT_EQ(screen.text(7, 2, 79), "31-12-2023 1002   0      0 Bank current accou - open EUR         1750.00     3");
  EXPECT_EQ(screen.text(10, 2, 79), "31-12-2023 0      2100   0 Capital - opening         EUR         1050.00     6");
  EXPECT_EQ(screen.text(11, 2, 79), std::string(78, ' '));
  EXPECT_EQ(screen.text(21, 92, 95), "  10") << "the count of the reloaded company";
}

// The new year's month figures are those of its own journal, posted as
// the rebuild posts them (debit adds, credit subtracts, the empty side of
// a one-sided entry goes to the suspense figures of the header): last
// year's figures are not carried into the new year.
TEST_F(ClosedSample, MonthFiguresAreThoseOfTheNewJournal) {
  ASSERT_GT(before.account(1000)->monthly_movement[0], 0.0f) << "the sample has last year's January figures";
  std::map<int, std::array<float, 12>> expected;
  std::array<float, 12> suspense{};
  const auto post = [](std::array<float, 12>& months, const JournalRecord& entry, double amount) {
    float& figure = months[static_cast<std::size_t>(records::date_month(entry.entry_date) - 1)];
    figure = static_cast<float>(figure + amount);
  };
  for (const JournalRecord& entry : after.entries) {
    ASSERT_EQ(entry.entry_date, kClosingDate);
    post(entry.debit_account != 0 ? expected[entry.debit_account] : suspense, entry, entry.amount);
    post(entry.credit_account != 0 ? expected[entry.credit_account] : suspense, entry, -entry.amount);
  }
  EXPECT_NE(expected[1000][11], 0.0f);
  for (const AccountRecord& a : after.accounts) {
    SCOPED_TRACE("account " + std::to_string(a.account_number));
    for (int m = 0; m < 12; ++m) {
      EXPECT_EQ(a.monthly_movement[m], expected[a.account_number][static_cast<std::size_t>(m)]) << "month " << m + 1;
      EXPECT_EQ(a.monthly_reference[m], account_of(before, a.account_number).monthly_reference[m]) << "month " << m + 1;
    }
  }
  for (int m = 0; m < 12; ++m)
    EXPECT_EQ(after.account_header.monthly_movement[m], suspense[static_cast<std::size_t>(m)]) << "suspense, month " << m + 1;
}

// The new year's totals equal the sums of its entries exactly, and the
// rebuild program changes nothing in them, month figures included: only
// what the rebuild always sets (last dates, the suspense totals and its
// chain through the one-sided entries) may differ.
TEST_F(ClosedSample, NewYearIsConsistentAndTheRebuildChangesOnlyWhatItAlwaysSets) {
  EXPECT_EQ(total_differences(after), "");
  EXPECT_EQ(test_support::invariant_report(after, test_support::baseline_of(after)), "") << "the chains";
  EXPECT_EQ(rebuild_differences(after, rebuild_company(d.dir.path(), "002")), "");
}

// A loss (SC > SD) goes on the debit side of the result account, after its
// opening entry in its chain.
TEST(ClosingRun, ALossIsDebitedToTheResultAccount) {
  CompanyFixture company = sample_company();
  company.add_entry(records::pack_date(1, 12, 2023), 4000, 1002, 2000.0, "Big purchase");
  for (auto& a : company.accounts) a.debit_total = a.credit_total = a.debit_total_cur = a.credit_total_cur = 0;
  company.account_header = {};
  post_entries(company);
  DarvikDir d(company);
  const auto result = d.run("\"1\" " + closing_keys("C", "002", "31", "12", "2023", "") + "<Screen> \"1000\" <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  // The dialog before the account is typed: the loss line.
  EXPECT_EQ(last_screen(result).text(11, 12, 11 + static_cast<int>(darvik_line(48).size())), darvik_line(48));

  const CompanyFixture after = d.load("002");
  ASSERT_EQ(after.journal_header.last_index, 6);
  const JournalRecord& result_entry = after.entries[5];
  EXPECT_EQ(result_entry.debit_account, 1000);
  EXPECT_EQ(result_entry.credit_account, 0);
  EXPECT_EQ(result_entry.amount, 950.0) << "SC 4500 - SD 3550";
  EXPECT_EQ(result_entry.debit_side_amount, 950.0);
  EXPECT_EQ(result_entry.credit_side_amount, 0.0);
  EXPECT_EQ(result_entry.prev_debit, 1);
  EXPECT_EQ(after.entries[0].next_debit, 6) << "the opening entry of 1000 links to the result";
  const AccountRecord& cash = account_of(after, 1000);
  EXPECT_EQ(cash.debit_total, 1500.0);
  EXPECT_EQ(cash.debit_total_cur, 1500.0);
  EXPECT_EQ(cash.first_entry, 1);
  EXPECT_EQ(cash.last_entry, 6);
  EXPECT_EQ(cash.movement_count, 2);
  // The bank now stands on its credit side.
  const AccountRecord& bank = account_of(after, 1002);
  EXPECT_EQ(bank.credit_total, 250.0);
  EXPECT_EQ(bank.debit_total, 0.0);
  EXPECT_EQ(after.entries[2].credit_account, 1002);
  EXPECT_EQ(total_differences(after), "");
  EXPECT_EQ(rebuild_differences(after, rebuild_company(d.dir.path(), "002")), "");
}

// A result account without an opening entry starts its chain with the
// result entry.
TEST(ClosingRun, AResultAccountWithoutBalanceStartsItsChainWithTheResult) {
  CompanyFixture company = sample_company();
  company.add_account(2900, "Result of the year");
  DarvikDir d(company);
  ASSERT_EQ(d.run("\"1\" " + closing_keys("C", "002", "31", "12", "2023", "2900") + "\"0\"").exit_status, 0);
  const CompanyFixture after = d.load("002");
  const AccountRecord& result_account = account_of(after, 2900);
  EXPECT_EQ(result_account.credit_total, 1050.0);
  EXPECT_EQ(result_account.first_entry, 6);
  EXPECT_EQ(result_account.last_entry, 6);
  EXPECT_EQ(result_account.movement_count, 1);
  EXPECT_EQ(after.entries[5].prev_credit, 0);
  EXPECT_EQ(result_account.previous_year_balance, 0.0);
  EXPECT_EQ(test_support::invariant_report(after, test_support::baseline_of(after)), "");
}

// A number that stands twice in a damaged chart: each record keeps a
// place of its own in the new file, both carried forward.
TEST(ClosingRun, ANumberThatStandsTwiceKeepsBothRecords) {
  CompanyFixture company;
  company.add_account(2000, "Payables").credit_total = 150;
  company.add_account(1000, "Cash").debit_total = 100;
  company.add_account(1000, "Cash again").debit_total = 50;
  DarvikDir d(company);
  ASSERT_EQ(d.run("\"1\" " + closing_keys("C", "002", "31", "12", "2023", "2000") + "\"0\"").exit_status, 0);
  const CompanyFixture after = d.load("002");
  ASSERT_EQ(account_numbers(after), (std::vector<int>{1000, 1000, 2000}));
  EXPECT_EQ(records::slot_string(after.accounts[0].account_name), "Cash");
  EXPECT_EQ(records::slot_string(after.accounts[1].account_name), "Cash again");
  EXPECT_EQ(after.accounts[0].debit_total, 100.0);
  EXPECT_EQ(after.accounts[1].debit_total, 50.0);
  EXPECT_EQ(after.accounts[1].previous_year_balance, 50.0);
  EXPECT_EQ(after.journal_header.last_index, 4) << "three opening entries and the result";
}

// Books of many cents, their totals the float sums another program left
// (the bank's 8.39 held as 8.389999999999997, a clearing account's zero as
// 0.30000000000000004 - 0.3): the closing books every opening entry, the
// result and every previous-year balance in whole cents, and the new
// journal balances to the cent.
TEST(ClosingRun, BooksOfManyCentsCarryWholeCentsThatBalance) {
  CompanyFixture company;
  for (int d = 0; d < 10; ++d)
    company.company.class_section_map.rows[0][d] =
        d == 1 || d == 2 ? records::Section::balance_sheet : records::Section::profit_and_loss;
  company.add_account(1000, "Bank");
  company.add_account(1900, "Clearing");
  company.add_account(2100, "Capital");
  company.add_account(2900, "Result of the year");
  company.add_account(3000, "Sales");
  company.add_account(4000, "Costs");
  const auto date = records::pack_date(2, 5, 2023);
  for (int i = 0; i < 30; ++i) {
    company.add_entry(date, 1000, 3000, 0.10, "Sale");
    company.add_entry(date, 1000, 3000, 0.20, "Sale");
  }
  company.add_entry(date, 1000, 2100, 0.30, "Capital");
  for (int i = 0; i < 13; ++i) company.add_entry(date, 4000, 1000, 0.07, "Cost");
  company.add_entry(date, 1900, 1000, 0.10, "To clearing");
  company.add_entry(date, 1900, 1000, 0.20, "To clearing");
  company.add_entry(date, 1000, 1900, 0.30, "From clearing");
  post_entries(company);
  const AccountRecord& bank_before = account_of(company, 1000);
  ASSERT_NE(bank_before.debit_total - bank_before.credit_total, 8.39) << "the sums drift from the cents";
  ASSERT_NE(account_of(company, 1900).debit_total, account_of(company, 1900).credit_total);

  DarvikDir d(company);
  ASSERT_EQ(d.run("\"1\" " + closing_keys("C", "002", "31", "12", "2023", "2900") + "\"0\"").exit_status, 0);
  const CompanyFixture after = d.load("002");

  // The opening entries (the bank's debit, the capital's credit; none for
  // the clearing account, whose balance is nil) and the result.
  ASSERT_EQ(after.journal_header.last_index, 3);
  struct Expected {
    int debit, credit;
    double amount;
  };
  const Expected entries[] = {{1000, 0, 8.39}, {0, 2100, 0.30}, {0, 2900, 8.09}};
  long long balance_in_cents = 0;
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const JournalRecord& e = after.entries[i];
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    EXPECT_EQ(e.debit_account, entries[i].debit);
    EXPECT_EQ(e.credit_account, entries[i].credit);
    EXPECT_EQ(e.amount, entries[i].amount);
    EXPECT_EQ(e.debit_account != 0 ? e.debit_side_amount : e.credit_side_amount, entries[i].amount);
    balance_in_cents += (e.debit_account != 0 ? 1 : -1) * records::amount_in_cents(e.amount);
  }
  EXPECT_EQ(balance_in_cents, 0) << "the opening entries and the result balance to the cent";

  struct Balance {
    int number;
    double previous, debit, credit;
  };
  for (const Balance& b : {Balance{1000, 8.39, 8.39, 0}, Balance{1900, 0, 0, 0}, Balance{2100, -0.30, 0, 0.30},
                           Balance{2900, 0, 0, 8.09}, Balance{3000, -9.00, 0, 0}, Balance{4000, 0.91, 0, 0}}) {
    const AccountRecord& a = account_of(after, b.number);
    SCOPED_TRACE("account " + std::to_string(b.number));
    EXPECT_EQ(a.previous_year_balance, b.previous);
    EXPECT_EQ(a.previous_year_currency_balance, b.previous);
    if (b.previous == 0) {
      EXPECT_FALSE(std::signbit(a.previous_year_balance)) << "no -0.00";
    }
    EXPECT_EQ(a.debit_total, b.debit);
    EXPECT_EQ(a.credit_total, b.credit);
  }
  EXPECT_EQ(total_differences(after), "");
}

// A balance beyond what a record keeps to the cent (two postings of
// 40,000,000,000,000) stops the closing before it writes anything, naming
// the account.
TEST(ClosingRun, ABalanceBeyondTheLimitStopsTheClosingBeforeItWrites) {
  CompanyFixture company;
  company.add_account(2100, "Capital");
  company.add_account(1000, "Bank");
  const auto date = records::pack_date(2, 5, 2023);
  company.add_entry(date, 1000, 2100, 40'000'000'000'000.0, "Capital");
  company.add_entry(date, 1000, 2100, 40'000'000'000'000.0, "Capital");
  post_entries(company);
  DarvikDir d(company);
  const auto names = d.file_names();
  const auto old_files = d.company_bytes("001");
  const auto result = d.run("\"1\" " + closing_keys("C", "002", "31", "12", "2023", "2100") + "<Screen> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, darvik_line(70) + " 2100")) << result.screens;
  EXPECT_EQ(d.file_names(), names);
  EXPECT_EQ(d.company_bytes("001"), old_files);
}

}  // namespace
