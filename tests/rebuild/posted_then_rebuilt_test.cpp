// A journal posted through the journal program and then rebuilt: the
// rebuild gives the totals, month figures and links that posting gave,
// except where the two are meant to differ (movement counts of entries with
// a zero side amount, the chain of one-sided entries through the header
// with its dates), the invariants of the files hold, and a second rebuild
// changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/vosk_run.h"
#include "rebuild/fespo_run.h"
#include "support/company_fixture.h"
#include "support/invariants.h"
#include "support/program_run.h"

namespace {

using records::JournalRecord;
using test_support::CompanyFixture;
using test_support::TempDir;

// Four accounts get eight postings through the journal program; the same files are then copied and
// rebuilt, and the posted and rebuilt companies are compared field by field.
TEST(PostedThenRebuilt, GivesWhatPostingGaveExceptTheDocumentedDifferences) {
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(1100, "Bank");
  company.add_account(3200, "Sales");
  company.add_account(4000, "Costs");
  // Postings go into this directory, while the rebuild runs on a copy of it, so the posted files
  // stay as posting left them.
  const vosk_test::DataDir posted_dir(company);
  struct Posting {
    int day, month;
    const char *debit, *credit, *text, *amount;
  };
  // Entries 4 and 6 are the one-sided ones: "Open credit" has credit account 0 and "Open debit"
  // has debit account 0. Every amount is non-zero, so movement counts must match too.
  const std::vector<Posting> postings = {
      {3, 1, "1000", "3200", "Sale one", "100.00"},  {4, 1, "1100", "3200", "Sale two", "250.50"},
      {5, 2, "4000", "1000", "Costs", "40.00"},       {6, 2, "1000", "0", "Open credit", "10.00"},
      {7, 3, "3200", "1100", "Refund", "20.00"},      {8, 3, "0", "1100", "Open debit", "10.00"},
      {9, 3, "1100", "1000", "Transfer", "60.00"},     {10, 3, "1000", "1100", "Transfer back", "5.00"},
  };
  std::string entries;
  for (std::size_t i = 0; i < postings.size(); ++i) {
    const Posting& p = postings[i];
    vosk_test::EntryKeys keys;
    keys.date = vosk_test::date_keys(p.day, p.month, 2024);
    keys.debit = p.debit;
    keys.credit = p.credit;
    // The document number is the entry's 1-based position, 1 to 8.
    keys.document = std::to_string(i + 1);
    keys.text = p.text;
    keys.amount = p.amount;
    // All entries are joined, each followed by a space, into one key string for a single posting
    // run.
    entries += vosk_test::entry_keys(keys) + " ";
  }
  ASSERT_EQ(vosk_test::run_vosk(posted_dir.path(), vosk_test::posting_run(entries)).result.exit_status, 0);
  const CompanyFixture posted = posted_dir.load();
  // Each posting must have become exactly one entry.
  ASSERT_EQ(posted.journal_header.last_index, static_cast<int>(postings.size()));
  EXPECT_EQ(test_support::invariant_report(posted), "");

  TempDir rebuilt_dir;
  rebuild_tests::copy_company(posted_dir.path(), rebuilt_dir.path());
  rebuild_tests::install_fespo_texts(rebuilt_dir);
  ASSERT_EQ(rebuild_tests::run_fespo(rebuilt_dir, "\"1\" \"0\"").exit_status, 0);
  const CompanyFixture rebuilt = test_support::load_company(rebuilt_dir.path(), "001");

  // Accounts are paired by position in the two loaded companies.
  for (std::size_t a = 0; a < posted.accounts.size(); ++a) {
    const auto& p = posted.accounts[a];
    const auto& r = rebuilt.accounts[a];
    EXPECT_EQ(r.debit_total, p.debit_total) << p.account_number;
    EXPECT_EQ(r.credit_total, p.credit_total) << p.account_number;
    EXPECT_EQ(r.debit_total_cur, p.debit_total_cur) << p.account_number;
    EXPECT_EQ(r.credit_total_cur, p.credit_total_cur) << p.account_number;
    for (int m = 0; m < 12; ++m) EXPECT_EQ(r.monthly_movement[m], p.monthly_movement[m]) << p.account_number;
    EXPECT_EQ(r.first_entry, p.first_entry) << p.account_number;
    EXPECT_EQ(r.last_entry, p.last_entry) << p.account_number;
    EXPECT_EQ(r.last_debit_date, p.last_debit_date) << p.account_number;
    EXPECT_EQ(r.last_credit_date, p.last_credit_date) << p.account_number;
    EXPECT_EQ(r.movement_count, p.movement_count) << p.account_number << ": every amount is non-zero here";
  }
  EXPECT_EQ(rebuilt.account_header.suspense_totals.debit_total, posted.account_header.suspense_totals.debit_total);
  EXPECT_EQ(rebuilt.account_header.suspense_totals.credit_total, posted.account_header.suspense_totals.credit_total);
  for (int m = 0; m < 12; ++m)
    EXPECT_EQ(rebuilt.account_header.monthly_movement[m], posted.account_header.monthly_movement[m]);
  // The suspense chain through the header exists only after the rebuild.
  EXPECT_EQ(posted.account_header.first_entry, 0);
  // The header chain runs from entry 4 to entry 6, the two one-sided entries in journal order.
  EXPECT_EQ(rebuilt.account_header.first_entry, 4);
  EXPECT_EQ(rebuilt.account_header.last_entry, 6);
  // Links are compared only on sides that name a real account. The empty side of a one-sided entry
  // carries the suspense chain after the rebuild, so it is checked on its own below.
  for (std::size_t e = 0; e < postings.size(); ++e) {
    const JournalRecord& p = posted.entries[e];
    const JournalRecord& r = rebuilt.entries[e];
    if (p.debit_account != 0) {
      EXPECT_EQ(r.prev_debit, p.prev_debit) << "entry " << e + 1;
      EXPECT_EQ(r.next_debit, p.next_debit) << "entry " << e + 1;
    }
    if (p.credit_account != 0) {
      EXPECT_EQ(r.prev_credit, p.prev_credit) << "entry " << e + 1;
      EXPECT_EQ(r.next_credit, p.next_credit) << "entry " << e + 1;
    }
  }
  // entries[3] is entry 4: its empty credit side points on to entry 6, whose empty debit side
  // (entries[5]) points back to 4.
  EXPECT_EQ(rebuilt.entries[3].next_credit, 6) << "the empty sides chained";
  EXPECT_EQ(rebuilt.entries[5].prev_debit, 4);
  // The rebuilt files are checked with the suspense chain expected to be linked; the posted files
  // were checked with the default options, under which no such chain exists.
  test_support::InvariantOptions linked;
  linked.suspense_chain = test_support::SuspenseChain::linked;
  EXPECT_EQ(test_support::invariant_report(rebuilt, {}, linked), "");

  // Byte image of the rebuilt files; a second rebuild must reproduce it exactly.
  const auto first = rebuild_tests::read_company_bytes(rebuilt_dir.path());
  ASSERT_EQ(rebuild_tests::run_fespo(rebuilt_dir, "\"1\" \"0\"").exit_status, 0);
  EXPECT_TRUE(rebuild_tests::read_company_bytes(rebuilt_dir.path()) == first) << "a second rebuild changes nothing";
}

}  // namespace
