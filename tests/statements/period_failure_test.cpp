// The period figures of the balance report when the accounts file cannot
// be written or the journal read: the run stops with the failed call, for
// the report to say so, instead of going on as if the figures were whole.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/message_texts.h"
#include "app/program_profile.h"
#include "console/console.h"
#include "console/record_file.h"
#include "records/account_index.h"
#include "statements/quorvent/balance_period.h"
#include "statements/quorvent/quorvent_profile.h"
#include "statements/statements_run.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace {

using namespace statements_test;

// A console without keys (the progress bar draws on it).
class NoKeysBackend : public console::Backend {
 public:
  int read_byte() override { throw std::runtime_error("no keys in this test"); }
  bool key_available() override { return false; }
  void pause(int) override {}
};

class PeriodFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    console::init_with_backend("quorvent", std::make_unique<NoKeysBackend>());
    app::use_program_profile(program_profiles::quorvent());
    company_ = ledger_company();
    ui::company_record = company_.company;
    ASSERT_TRUE(app::load_message_table(std::string(SUITE_SOURCE_DIR) + "/data/QUORVENT.ENG", 38, ui::message_table()));
    files_ = company_.write(dir_.path());
  }

  void build_index(console::RecordFile& accounts) {
    index_.account_slot_count = 1;
    ASSERT_TRUE(records::build_account_index(index_, accounts, static_cast<int>(company_.accounts.size()), true));
  }

  test_support::TempDir dir_;
  test_support::CompanyFixture company_;
  test_support::CompanyFiles files_;
  records::AccountIndex index_;
};

TEST_F(PeriodFailures, AnAccountsFileThatCannotBeWrittenStopsTheReset) {
  const std::string before = test_support::read_file(files_.accounts);
  console::RecordFile accounts;
  ASSERT_TRUE(accounts.open(files_.accounts, "rb"));
  build_index(accounts);
  const console::IoResult reset = statements::reset_period_figures(accounts, index_);
  EXPECT_FALSE(reset);
  EXPECT_EQ(reset.call(), console::IoCall::write);
  EXPECT_EQ(reset.file(), "MASDAT.001");
  EXPECT_EQ(test_support::read_file(files_.accounts), before);
}

TEST_F(PeriodFailures, TheRecomputationStopsAtAWriteOrAJournalReadThatFails) {
  console::RecordFile journal;
  ASSERT_TRUE(journal.open(files_.journal, "rb"));
  statements::BalanceSums sums;

  console::RecordFile read_only;
  ASSERT_TRUE(read_only.open(files_.accounts, "rb"));
  build_index(read_only);
  const console::IoResult not_written = statements::recompute_period(journal, 25, read_only, index_, {}, sums);
  EXPECT_EQ(not_written.call(), console::IoCall::write);
  EXPECT_EQ(not_written.file(), "MASDAT.001");

  // A journal header that promises more entries than the file holds: the
  // read past its end is the failure, named by the journal's file.
  console::RecordFile accounts;
  ASSERT_TRUE(accounts.open(files_.accounts, "rb+"));
  const console::IoResult short_journal = statements::recompute_period(journal, 40, accounts, index_, {}, sums);
  EXPECT_EQ(short_journal.call(), console::IoCall::read);
  EXPECT_TRUE(short_journal.past_end());
  EXPECT_EQ(short_journal.file(), "VOSKNA.001");

  // The whole journal goes through.
  EXPECT_TRUE(statements::recompute_period(journal, 25, accounts, index_, {}, sums));
  EXPECT_DOUBLE_EQ(sums.class_debit[1], 16503.0);
  EXPECT_DOUBLE_EQ(sums.class_credit[0], 1200.5);
}

}  // namespace
