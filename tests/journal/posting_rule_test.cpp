// One posting rule for the journal program and the rebuild: a table of
// entries posted one by one through the journal program's posting routine,
// then rebuilt by the maintenance program, leaves the same totals, month
// figures, last dates, chain ends and links. The two differ only where
// their rules differ: the journal program counts a movement only when the
// entry's three amounts are all set, the rebuild counts every entry; and
// only the rebuild chains the one-sided entries through the suspense
// record, with its dates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "journal/engine_harness.h"
#include "journal/posting_loop.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"
#include "ui/globals.h"

namespace {

using records::AccountRecord;
using records::JournalRecord;
using test_support::CompanyFixture;

constexpr std::int32_t kCash = 1000, kBank = 1100, kDollars = 1020, kFrancs = 2010, kSales = 3200, kCosts = 4000;

struct Posting {
  int day, month;
  std::int32_t debit, credit;
  double amount, debit_side, credit_side;
  const char* what;
};

const std::vector<Posting> kPostings = {
    {5, 1, kCash, kSales, 100, 100, 100, "both sides in the home currency"},
    {9, 2, kDollars, kSales, 200, 220, 200, "a debit side in dollars"},
    {14, 3, kCash, 0, 30, 30, 30, "one-sided: the credit side empty"},
    {2, 4, kSales, kFrancs, 55, 55, 52.25, "a credit side in francs"},
    {20, 5, 0, kBank, 30, 30, 30, "one-sided the other way: the suspense record balances"},
    {1, 6, kCash, kBank, 75, 75, 75, "cash to the bank"},
    {2, 6, kBank, kCash, 25, 25, 25, "the same accounts swapped: the entry before is next on both sides"},
    {30, 9, kDollars, kCash, 40, 0, 40, "a dollar side left at 0"},
    {15, 11, kCosts, 0, 12.5, 12.5, 12.5, "one-sided, left open"},
    {31, 12, kFrancs, kCosts, 20, 19, 20, "a debit side in francs"},
    {31, 12, 0, kSales, 5, 5, 5, "one-sided on the last day"},
};

CompanyFixture company() {
  CompanyFixture c;
  test_support::put_currency(c.company, 1, "USD", 1.1);
  test_support::put_currency(c.company, 2, "CHF", 0.95);
  c.add_account(kCash, "Cash");
  c.add_account(kBank, "Bank");
  c.add_account(kDollars, "Dollar account").currency_index = 1;
  c.add_account(kFrancs, "Franc payables").currency_index = 2;
  c.add_account(kSales, "Sales");
  c.add_account(kCosts, "Costs");
  return c;
}

std::int16_t currency_of(const CompanyFixture& c, std::int32_t account) {
  for (const AccountRecord& a : c.accounts)
    if (a.account_number == account) return a.currency_index;
  return 0;
}

// The company with every entry of the table posted through the journal
// program's routine, in the posting loop.
CompanyFixture posted_by_the_journal_program() {
  const CompanyFixture start = company();
  vosk_test::EngineHarness engine(start);
  for (std::size_t n = 1; n <= kPostings.size(); ++n) {
    const Posting& p = kPostings[n - 1];
    JournalRecord e = test_support::make_entry(records::pack_date(p.day, p.month, 2024), p.debit, p.credit, p.amount,
                                               "Entry " + std::to_string(n));
    e.debit_side_amount = p.debit_side;
    e.credit_side_amount = p.credit_side;
    e.debit_currency = currency_of(start, p.debit);
    e.credit_currency = currency_of(start, p.credit);
    vosk_test::prepare_entry(e);
    if (journal::post_current_entry() != 0) throw std::runtime_error(std::string("not posted: ") + p.what);
  }
  return engine.load();
}

// The same files after the maintenance program's rebuild.
CompanyFixture rebuilt(const std::string& posted_directory) {
  test_support::TempDir dir;
  for (const char* name : {"DITTA.001", "MASDAT.001", "VOSKNA.001", "TASSE.001"})
    std::filesystem::copy_file(posted_directory + "/" + name, dir.file(name));
  std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/data/FESPO.ENG", dir.file("FESPO.ENG"));
  const auto run = test_support::run_program(test_support::company_program_run("fespo", dir.path(), "\"1\" \"0\""));
  if (run.exit_status != 0) throw std::runtime_error("the rebuild ended with " + std::to_string(run.exit_status));
  return test_support::load_company(dir.path(), "001");
}

// How many entries of the table stand on a side of the account: all of
// them, or only those whose three amounts are all set.
int entries_of(std::int32_t account, bool only_with_all_amounts) {
  int n = 0;
  for (const Posting& p : kPostings)
    if ((p.debit == account || p.credit == account) &&
        (!only_with_all_amounts || (p.amount != 0 && p.debit_side != 0 && p.credit_side != 0)))
      ++n;
  return n;
}

TEST(OnePostingRule, TheJournalProgramAndTheRebuildLeaveTheSameBooks) {
  test_support::TempDir posted_dir;
  CompanyFixture posted = posted_by_the_journal_program();
  posted.write(posted_dir.path());
  const CompanyFixture after = rebuilt(posted_dir.path());
  ASSERT_EQ(posted.journal_header.last_index, static_cast<int>(kPostings.size()));
  ASSERT_EQ(after.journal_header.last_index, posted.journal_header.last_index);

  bool counts_differ = false;
  for (std::size_t i = 0; i < posted.accounts.size(); ++i) {
    const AccountRecord& p = posted.accounts[i];
    const AccountRecord& r = after.accounts[i];
    SCOPED_TRACE("account " + std::to_string(p.account_number));
    EXPECT_EQ(r.debit_total, p.debit_total);
    EXPECT_EQ(r.credit_total, p.credit_total);
    EXPECT_EQ(r.debit_total_cur, p.debit_total_cur);
    EXPECT_EQ(r.credit_total_cur, p.credit_total_cur);
    for (int m = 0; m < 12; ++m) EXPECT_EQ(r.monthly_movement[m], p.monthly_movement[m]) << "month " << m + 1;
    EXPECT_EQ(r.last_debit_date, p.last_debit_date);
    EXPECT_EQ(r.last_credit_date, p.last_credit_date);
    EXPECT_EQ(r.first_entry, p.first_entry);
    EXPECT_EQ(r.last_entry, p.last_entry);
    EXPECT_EQ(p.movement_count, entries_of(p.account_number, true)) << "the journal program: all three amounts set";
    EXPECT_EQ(r.movement_count, entries_of(p.account_number, false)) << "the rebuild: every entry";
    counts_differ = counts_differ || p.movement_count != r.movement_count;
  }
  EXPECT_TRUE(counts_differ) << "the table holds an entry that only the rebuild counts";

  // The suspense record: the same totals and month figures; a chain and
  // dates only after the rebuild.
  const auto& ph = posted.account_header;
  const auto& rh = after.account_header;
  EXPECT_EQ(rh.suspense_totals.debit_total, ph.suspense_totals.debit_total);
  EXPECT_EQ(rh.suspense_totals.credit_total, ph.suspense_totals.credit_total);
  EXPECT_EQ(rh.suspense_totals.debit_total_cur, ph.suspense_totals.debit_total_cur);
  EXPECT_EQ(rh.suspense_totals.credit_total_cur, ph.suspense_totals.credit_total_cur);
  for (int m = 0; m < 12; ++m) EXPECT_EQ(rh.monthly_movement[m], ph.monthly_movement[m]) << "suspense month " << m + 1;
  EXPECT_EQ(ph.first_entry + ph.last_entry, 0);
  EXPECT_EQ(ph.last_debit_date + ph.last_credit_date, 0u);
  EXPECT_EQ(rh.account_count, ph.account_count);

  // Links on the accounts' sides alike; on the empty sides none after
  // posting, and after the rebuild the one-sided entries in a chain of
  // their own through the suspense record.
  std::vector<int> one_sided;
  for (std::size_t e = 0; e < kPostings.size(); ++e) {
    const JournalRecord& p = posted.entries[e];
    const JournalRecord& r = after.entries[e];
    const int n = static_cast<int>(e) + 1;
    SCOPED_TRACE("entry " + std::to_string(n) + ": " + kPostings[e].what);
    if (p.debit_account != 0) {
      EXPECT_EQ(r.prev_debit, p.prev_debit);
      EXPECT_EQ(r.next_debit, p.next_debit);
    } else {
      EXPECT_EQ(p.prev_debit + p.next_debit, 0);
    }
    if (p.credit_account != 0) {
      EXPECT_EQ(r.prev_credit, p.prev_credit);
      EXPECT_EQ(r.next_credit, p.next_credit);
    } else {
      EXPECT_EQ(p.prev_credit + p.next_credit, 0);
    }
    if (p.debit_account == 0 || p.credit_account == 0) one_sided.push_back(n);
  }
  ASSERT_EQ(one_sided, (std::vector<int>{3, 5, 9, 11}));
  EXPECT_EQ(rh.first_entry, 3);
  EXPECT_EQ(rh.last_entry, 11);
  EXPECT_EQ(rh.last_debit_date, records::pack_date(31, 12, 2024)) << "entry 11's empty debit side";
  EXPECT_EQ(rh.last_credit_date, records::pack_date(15, 11, 2024)) << "entry 9's empty credit side";
  auto empty_side_links = [&](int n) {
    const JournalRecord& r = after.entries[static_cast<std::size_t>(n - 1)];
    return r.debit_account == 0 ? std::pair{r.prev_debit, r.next_debit} : std::pair{r.prev_credit, r.next_credit};
  };
  EXPECT_EQ(empty_side_links(3), (std::pair{0, 5}));
  EXPECT_EQ(empty_side_links(5), (std::pair{3, 9}));
  EXPECT_EQ(empty_side_links(9), (std::pair{5, 11}));
  EXPECT_EQ(empty_side_links(11), (std::pair{9, 0}));
  // Entry 6 is the last of both its accounts when entry 7 swaps them.
  EXPECT_EQ(after.entries[5].next_debit, 7);
  EXPECT_EQ(after.entries[5].next_credit, 7);
}

}  // namespace
