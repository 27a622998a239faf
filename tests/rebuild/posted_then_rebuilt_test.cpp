// A journal posted through the journal program and then rebuilt: the
// rebuild gives the totals, month figures and links that posting gave,
// except where the two are meant to differ (movement counts of entries with
// a zero side amount, the chain of one-sided entries through the header
// with its dates), the chains hold, and a second rebuild changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rebuild/fespo_run.h"
#include "support/company_fixture.h"
#include "support/program_run.h"

namespace {

using records::JournalRecord;
using test_support::CompanyFixture;
using test_support::TempDir;

struct Posting {
  const char* day_month;  // "DD" and "MM" of 2024
  const char* debit;
  const char* credit;
  const char* text;
  const char* amount;
};

// The key script of the posting form: date (day, month, year), debit and
// credit account, document, description, currency (home), amount; Esc in
// the date field ends the posting, item 0 the program.
std::string posting_script(const std::vector<Posting>& postings) {
  std::string keys = "\"1\" ";
  int document = 1;
  for (const Posting& p : postings) {
    const std::string dm = p.day_month;
    keys += "\"" + dm.substr(0, 2) + "\" <Enter> \"" + dm.substr(2, 2) + "\" <Enter> \"2024\" <Enter> ";
    keys += "\"" + std::string(p.debit) + "\" <Enter> \"" + p.credit + "\" <Enter> ";
    keys += "\"" + std::to_string(document++) + "\" <Enter> \"" + p.text + "\" <Enter> <Enter> ";
    keys += "\"" + std::string(p.amount) + "\" <Enter> ";
  }
  return keys + "<Esc> \"0\"";
}

// Every account's chain lists exactly the entries that name it, in record
// order, through the links of its side, with its ends in the account.
void expect_chains_hold(const CompanyFixture& company) {
  const int last = company.journal_header.last_index;
  for (const auto& account : company.accounts) {
    std::vector<std::int32_t> expected, walked;
    for (int e = 1; e <= last; ++e) {
      const JournalRecord& entry = company.entries[static_cast<std::size_t>(e - 1)];
      if (entry.debit_account == account.account_number || entry.credit_account == account.account_number)
        expected.push_back(e);
    }
    for (std::int32_t e = account.first_entry; e > 0 && e <= last && walked.size() <= expected.size();) {
      walked.push_back(e);
      const JournalRecord& entry = company.entries[static_cast<std::size_t>(e - 1)];
      e = entry.debit_account == account.account_number ? entry.next_debit : entry.next_credit;
    }
    EXPECT_EQ(walked, expected) << "account " << account.account_number;
    EXPECT_EQ(account.last_entry, expected.empty() ? 0 : expected.back()) << "account " << account.account_number;
  }
}

TEST(PostedThenRebuilt, GivesWhatPostingGaveExceptTheDocumentedDifferences) {
  if (!std::filesystem::exists(test_support::built_program("vosk")))
    GTEST_SKIP() << "the journal program (vosk) is not built in this tree; this test posts through it";

  TempDir posted_dir;
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(1100, "Bank");
  company.add_account(3200, "Sales");
  company.add_account(4000, "Costs");
  company.write(posted_dir.path());
  std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/data/VOSK.ENG", posted_dir.file("VOSK.ENG"));
  const std::vector<Posting> postings = {
      {"0301", "1000", "3200", "Sale one", "100.00"},  {"0401", "1100", "3200", "Sale two", "250.50"},
      {"0502", "4000", "1000", "Costs", "40.00"},       {"0602", "1000", "0", "Open credit", "10.00"},
      {"0703", "3200", "1100", "Refund", "20.00"},      {"0803", "0", "1100", "Open debit", "10.00"},
      {"0903", "1100", "1000", "Transfer", "60.00"},     {"1003", "1000", "1100", "Transfer back", "5.00"},
  };
  test_support::ProgramRun run;
  run.program = "vosk";
  run.arguments = {"C:", "001", "ENG"};
  run.directory = posted_dir.path();
  run.keys = posting_script(postings);
  ASSERT_EQ(test_support::run_program(run).exit_status, 0);
  const CompanyFixture posted = test_support::load_company(posted_dir.path(), "001");
  ASSERT_EQ(posted.journal_header.last_index, static_cast<int>(postings.size()));

  TempDir rebuilt_dir;
  rebuild_tests::copy_company(posted_dir.path(), rebuilt_dir.path());
  rebuild_tests::install_fespo_texts(rebuilt_dir);
  ASSERT_EQ(rebuild_tests::run_fespo(rebuilt_dir, "\"1\" \"0\"").exit_status, 0);
  const CompanyFixture rebuilt = test_support::load_company(rebuilt_dir.path(), "001");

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
  EXPECT_EQ(rebuilt.account_header.first_entry, 4);
  EXPECT_EQ(rebuilt.account_header.last_entry, 6);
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
  EXPECT_EQ(rebuilt.entries[3].next_credit, 6) << "the empty sides chained";
  EXPECT_EQ(rebuilt.entries[5].prev_debit, 4);
  expect_chains_hold(rebuilt);

  const auto first = rebuild_tests::read_company_bytes(rebuilt_dir.path());
  ASSERT_EQ(rebuild_tests::run_fespo(rebuilt_dir, "\"1\" \"0\"").exit_status, 0);
  EXPECT_TRUE(rebuild_tests::read_company_bytes(rebuilt_dir.path()) == first) << "a second rebuild changes nothing";
}

}  // namespace
