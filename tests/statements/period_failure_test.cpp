// The period figures of the balance report when the accounts file cannot
// be written or the journal read: the run stops with its message instead
// of going on as if the figures were whole.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/message_texts.h"
#include "app/program_profiles.h"
#include "console/console.h"
#include "console/files.h"
#include "console/screen.h"
#include "records/account_index.h"
#include "statements/balance_period.h"
#include "statements/statements_run.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace {

using namespace statements_test;

// A console without keys that keeps the bottom row's message as it stands
// during the message's pause.
class MessageBackend : public console::Backend {
 public:
  explicit MessageBackend(std::string& shown) : shown_(shown) {}
  int read_byte() override { throw std::runtime_error("no keys in this test"); }
  bool key_available() override { return false; }
  void pause(int) override {
    shown_.clear();
    for (int x = 41; x <= 96; ++x) shown_.push_back(static_cast<char>(console::cell_at(x, 25).ch));
  }

 private:
  std::string& shown_;
};

class PeriodFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    console::init_with_backend("quorvent", std::make_unique<MessageBackend>(shown_));
    app::use_program_row(ui::Program::quorvent);
    company_ = ledger_company();
    ui::company_record = company_.company;
    ASSERT_GT(app::load_message_table(std::string(SUITE_SOURCE_DIR) + "/data/QUORVENT.ENG", 38, ui::message_table()), 0);
    files_ = company_.write(dir_.path());
  }

  // The last message shown on the bottom row from column 41.
  std::string message_shown(std::size_t length) const { return shown_.substr(0, length); }

  void build_index(console::RecordFile& accounts) {
    index_.account_slot_count = 1;
    records::build_account_index(index_, accounts, static_cast<int>(company_.accounts.size()), true);
  }

  std::string shown_;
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
  EXPECT_FALSE(statements::reset_period_figures(accounts, index_));
  EXPECT_EQ(message_shown(quorvent_line(175).size()), quorvent_line(175));
  EXPECT_EQ(test_support::read_file(files_.accounts), before);
}

TEST_F(PeriodFailures, TheRecomputationStopsAtAWriteOrAJournalReadThatFails) {
  console::RecordFile journal;
  ASSERT_TRUE(journal.open(files_.journal, "rb"));
  statements::BalanceSums sums;

  console::RecordFile read_only;
  ASSERT_TRUE(read_only.open(files_.accounts, "rb"));
  build_index(read_only);
  EXPECT_FALSE(statements::recompute_period(journal, 25, read_only, index_, {}, sums));
  EXPECT_EQ(message_shown(quorvent_line(175).size()), quorvent_line(175));

  // A journal header that promises more entries than the file holds.
  console::RecordFile accounts;
  ASSERT_TRUE(accounts.open(files_.accounts, "rb+"));
  EXPECT_FALSE(statements::recompute_period(journal, 40, accounts, index_, {}, sums));
  EXPECT_EQ(message_shown(quorvent_line(176).size()), quorvent_line(176));

  // The whole journal goes through.
  EXPECT_TRUE(statements::recompute_period(journal, 25, accounts, index_, {}, sums));
  EXPECT_DOUBLE_EQ(sums.class_debit[1], 16503.0);
  EXPECT_DOUBLE_EQ(sums.class_credit[0], 1200.5);
}

}  // namespace
