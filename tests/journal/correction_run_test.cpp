// Menu items 2 and 3 of the running journal program: browsing leaves the
// files alone; the correction hides the password, asks for the rebuild
// once an entry's account changed, and an abandoned form leaves the files
// as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/company_bytes.h"
#include "journal/vosk_run.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/invariants.h"
#include "support/record_fields.h"

namespace {

using records::pack_date;
using test_support::CompanyFixture;
using vosk_test::company_bytes;
using vosk_test::DataDir;
using vosk_test::entry_keys;
using vosk_test::run_vosk;
using vosk_test::text_line;

CompanyFixture company_with_password() {
  CompanyFixture c = vosk_test::basic_company();
  test_support::put_slot_text(c.company.operations_password, "Secret7");
  c.add_entry(pack_date(3, 3, 2024), 1000, 3200, 100, "Sale");
  c.add_entry(pack_date(4, 3, 2024), 1100, 1000, 40, "To the bank");
  vosk_test::post_fixture_entries(c);
  return c;
}

bool shows(const test_support::Snapshot& s, const std::string& text) {
  for (int y = 1; y <= 25; ++y)
    if (s.text(y).find(text) != std::string::npos) return true;
  return false;
}

TEST(VoskBrowser, MenuItemTwoShowsTheJournalAndChangesNothing) {
  DataDir data(company_with_password());
  const auto before = company_bytes(data.path());
  auto run = run_vosk(data.path(), "\"2\" \"2\" <Enter> <Screen> <Up> <Ins> <End> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const auto& s = run.screen(0);
  EXPECT_EQ(s.text(15, 36, 39), "Sale");
  EXPECT_EQ(s.text(16, 36, 46), "To the bank");
  EXPECT_EQ(s.text(16, 92, 96), "    2");
  EXPECT_EQ(company_bytes(data.path()), before);
}

TEST(VoskCorrection, AChangedAccountShowsTheArchiveWarningFromThenOn) {
  DataDir data(company_with_password());
  const std::string keys = "\"3\" \"Secr\" <Screen> \"et7\" <Enter> \"1\" <Enter> <Enter> \"Y\" " +
                           entry_keys({.debit = "1100", .credit = "3200"}) + " <Esc> <Screen> \"0\"";
  auto run = run_vosk(data.path(), keys);
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;

  const auto& typing = run.screen(0);
  EXPECT_EQ(typing.text(18, 2, 6), "****/");
  EXPECT_FALSE(shows(typing, "Secr"));

  const auto& menu = run.screen(1);
  EXPECT_FALSE(shows(menu, "Secret7"));
  EXPECT_EQ(menu.text(12, 30, 29 + static_cast<int>(text_line(52).size())), text_line(52))
      << "the archive warning box";
  const CompanyFixture after = data.load();
  EXPECT_EQ(after.entries[0].debit_account, 1100);
  EXPECT_EQ(after.journal_header.archive_state, records::ArchiveState::accounts_corrected);
}

TEST(VoskCorrection, EscInTheFormLeavesEveryFileAsItWas) {
  DataDir data(company_with_password());
  const auto before = company_bytes(data.path());
  // The form gets a new debit account and a new amount before Esc.
  const std::string keys =
      "\"3\" \"Secret7\" <Enter> \"2\" <Enter> <Enter> \"Y\" <Enter> \"2000\" <Enter> <Enter> <Enter> "
      "<Enter> <Enter> <Enter> \"75\" <Esc> <Esc> <Screen> \"0\"";
  auto run = run_vosk(data.path(), keys);
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  EXPECT_EQ(company_bytes(data.path()), before);
  EXPECT_FALSE(shows(run.screen(0), text_line(52))) << "no archive warning";
}

// A corrected entry that would take an account's total beyond what a
// record keeps to the cent is not posted: the message names the account
// and the correction is put back as after Esc.
TEST(VoskCorrection, AnEntryThatWouldTakeATotalBeyondTheLimitIsPutBack) {
  CompanyFixture company = company_with_password();
  company.account(3200)->credit_total = company.account(3200)->credit_total_cur = 70'000'000'000'100.0;
  DataDir data(company);
  const auto before = company_bytes(data.path());
  const std::string keys = "\"3\" \"Secret7\" <Enter> \"1\" <Enter> <Enter> \"Y\" " +
                           entry_keys({.debit = "1000", .credit = "3200", .amount = "368744177664"}) + " <Esc> \"0\"";
  vosk_test::RunOptions options;
  options.snapshot_on_pause = true;
  auto run = run_vosk(data.path(), keys, options);
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  EXPECT_TRUE(test_support::shows_message(run.result, text_line(208) + " 3200"));
  EXPECT_EQ(company_bytes(data.path()), before);
}

}  // namespace
