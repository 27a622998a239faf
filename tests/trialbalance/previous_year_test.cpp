// Previous-year balances taken from another company (item 11): run end to
// end on two companies of one data directory, and in process for an
// accounts file that cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/company_change.h"
#include "app/message_texts.h"
#include "app/program_profile.h"
#include "app/shared_lines.h"
#include "app/startup.h"
#include "console/guarded_change.h"
#include "console/record_file.h"
#include "records/account_index.h"
#include "support/file_bytes.h"
#include "support/program_in_help.h"
#include "trialbalance/previous_year.h"
#include "trialbalance/tresk_profile.h"
#include "trialbalance/tresk_state.h"
#include "tresk_run.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui_test_support.h"

namespace {

using test_support::CompanyFixture;
using test_support::TempDir;
using tresk_tests::add;
using tresk_tests::tresk_line;

// This company: a class header, account 4000 and account 5000, which the
// other company lacks; both carry old previous-year values.
CompanyFixture this_company() {
  // The old currency values, 8 on account 4000 and 44 on account 5000, must be replaced by the
  // import. The movement stored for month index 2 is a field outside the previous-year pair, so
  // the byte comparison proves that the import leaves it alone.
  CompanyFixture company;
  add(company, 4, "Costs");
  auto& rent = add(company, 4000, "Rent", 30, 10, 7);
  rent.previous_year_currency_balance = 8;
  rent.monthly_movement[2] = 20;
  auto& old = add(company, 5000, "Old account", 0, 0, 33);
  old.previous_year_currency_balance = 44;
  return company;
}

// The year before: account 4000 and an account of its own.
CompanyFixture other_company() {
  // Company 002 gives account 4000 a balance of 1500 − 500 = 1000 and a currency balance of 150 −
  // 0 = 150. Account 6000 has no counterpart in company 001, so it is never read into it.
  CompanyFixture company;
  company.company_number = "002";
  auto& rent = add(company, 4000, "Rent", 1500, 500);
  rent.debit_total_cur = 150;
  add(company, 6000, "Only there", 80, 0);
  return company;
}

// Both companies' files are placed in one directory. install also sets up company 001 to be run,
// while company 002 only gets its files written beside it.
void install_both(const TempDir& dir) {
  tresk_tests::install(dir, this_company());
  other_company().write(dir.path());
}

// MASDAT.<number> is the accounts file of the company with that number.
test_support::Bytes accounts_bytes(const TempDir& dir, const char* number) {
  return test_support::read_file_bytes(dir.file(std::string("MASDAT.") + number));
}

// The expected file is produced by applying the two changes to the fixture and writing it into a
// separate directory. Comparing the bytes then shows that every other field of every record stays
// as it was.
TEST(PreviousYear, EveryAccountGetsTheOtherCompanysBalanceOfItsNumberOrZero) {
  TempDir dir;
  install_both(dir);
  const test_support::Bytes other_before = accounts_bytes(dir, "002");
  // "y" answers the import question, and "002" names the company to read from.
  const auto result = tresk_tests::run_tresk(dir, "\"y\" \"002\" <Enter> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);

  CompanyFixture expected = this_company();
  expected.account(4000)->previous_year_balance = 1000;
  expected.account(4000)->previous_year_currency_balance = 150;
  expected.account(5000)->previous_year_balance = 0;
  expected.account(5000)->previous_year_currency_balance = 0;
  TempDir expected_dir;
  expected.write(expected_dir.path());
  EXPECT_EQ(accounts_bytes(dir, "001"), accounts_bytes(expected_dir, "001"))
      << "only the two previous-year fields change";
  EXPECT_EQ(accounts_bytes(dir, "002"), other_before) << "the other company's file is only read";

  const auto shots = tresk_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].text(22, 1, 40), "00000001 --> 00000002 :          1000.00");
  EXPECT_EQ(shots[0].text(23, 6, 13), "00000003");
}

// The other company left with a change that did not finish (its totals
// half zeroed when the program was stopped): the change is put back under
// that company's hold, and said, before its balances are read.
TEST(PreviousYear, TheOtherCompanysUnfinishedChangeIsPutBackBeforeItsBalancesAreRead) {
  // Directory "whole" runs the same import against an undamaged company 002, which gives the file
  // that company 001 should end up with.
  TempDir dir;
  install_both(dir);
  TempDir whole;
  install_both(whole);
  tresk_tests::run_tresk(whole, "\"y\" \"002\" <Enter> \"0\"");
  // This copy is taken before the damage, so after the run company 002 has to be back to its
  // original bytes.
  const test_support::Bytes other_before = accounts_bytes(dir, "002");
  {
    // A totals-zeroing change is begun under guard, which writes CHANGE.002. Bytes 256 to 511 are
    // then zeroed. The undo ends the change inside this process. Writing the half-zeroed bytes
    // back and renaming the kept change file to CHANGE.002 leaves the directory as if the program
    // had stopped halfway through the change.
    console::RecordFile accounts;
    ASSERT_TRUE(accounts.open(dir.file("MASDAT.002"), "rb+"));
    console::GuardedChange change;
    change.guard(accounts);
    ASSERT_TRUE(change.begin(dir.file("CHANGE.002"), static_cast<int>(app::ChangeKind::totals_zeroing)));
    const std::string zeros(256, '\0');
    ASSERT_TRUE(accounts.write_at(256, zeros.data(), zeros.size()));
    const test_support::Bytes half = accounts_bytes(dir, "002");
    std::filesystem::copy_file(dir.file("CHANGE.002"), dir.file("kept.002"));
    ASSERT_TRUE(change.undo());
    test_support::write_file_bytes(dir.file("MASDAT.002"), half);
    std::filesystem::rename(dir.file("kept.002"), dir.file("CHANGE.002"));
  }
  test_support::ProgramRun run = test_support::company_program_run("tresk", dir.path(), "\"y\" \"002\" <Enter> \"0\"");
  // Snapshots are also taken when the bell sounds. This puts the message about the put-back change
  // into one of the parsed screens.
  run.snapshot_on_bell = true;
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(accounts_bytes(dir, "001"), accounts_bytes(whole, "001")) << "the balances of the whole company";
  EXPECT_EQ(accounts_bytes(dir, "002"), other_before);
  // The change file is gone once the change has been put back.
  EXPECT_FALSE(std::filesystem::exists(dir.file("CHANGE.002")));
  // The message is text 94 followed by a text chosen by the change kind, 3 plus the kind's value
  // past text 94. A kind of value 1, for example, would pick text 98.
  const std::string line = tresk_line(94) + " " + tresk_line(94 + 4 + static_cast<int>(app::ChangeKind::totals_zeroing) - 1);
  bool said = false;
  for (const auto& shot : test_support::parse_snapshots(result.screens))
    said = said || shot.text(25, 41, 40 + static_cast<int>(line.size())) == line;
  EXPECT_TRUE(said) << line;
}

// The second run imports twice in one session. Each import overwrites the previous-year fields
// completely instead of adding to them, so the file matches the file after one import.
TEST(PreviousYear, RunningItTwiceGivesTheSameFile) {
  TempDir dir;
  install_both(dir);
  tresk_tests::run_tresk(dir, "\"y\" \"002\" <Enter> \"0\"");
  const test_support::Bytes once = accounts_bytes(dir, "001");
  tresk_tests::run_tresk(dir, "\"y\" \"002\" <Enter> \"y\" \"002\" <Enter> \"0\"");
  EXPECT_EQ(accounts_bytes(dir, "001"), once);
}

// A balance is a difference of sums: taken in whole cents, as shown. One
// beyond what a record keeps to the cent is refused, naming the account,
// and nothing changes.
TEST(PreviousYear, BalancesAreTakenInWholeCentsAndOneBeyondTheLimitIsRefused) {
  // Adding 0.1 thirty times in a double does not reach exactly 3.0, as the assert checks. The
  // import rounds to whole cents and stores 3.0. The currency sum of thirty 0.2s is stored as 6.0.
  TempDir dir;
  tresk_tests::install(dir, this_company());
  CompanyFixture other = other_company();
  // rent refers to the record inside other, so each change to it reaches company 002's file at the
  // next other.write.
  records::AccountRecord& rent = *other.account(4000);
  rent.debit_total = rent.debit_total_cur = 0;
  for (int i = 0; i < 30; ++i) rent.debit_total += 0.1, rent.debit_total_cur += 0.2;
  rent.credit_total = rent.credit_total_cur = 0;
  ASSERT_NE(rent.debit_total, 3.0) << "the float sum drifts";
  other.write(dir.path());
  ASSERT_EQ(tresk_tests::run_tresk(dir, "\"y\" \"002\" <Enter> \"0\"").exit_status, 0);
  CompanyFixture after = test_support::load_company(dir.path(), "001");
  EXPECT_EQ(after.account(4000)->previous_year_balance, 3.0);
  EXPECT_EQ(after.account(4000)->previous_year_currency_balance, 6.0);

  // The balance becomes 4e13 − (−4e13) = 8e13. The currency totals are left as they were, so only
  // the balance goes beyond what a record can hold.
  rent.debit_total = 40'000'000'000'000.0;
  rent.credit_total = -40'000'000'000'000.0;
  other.write(dir.path());
  // The baseline is the file after the first, successful import. The refused run must leave that
  // result in place.
  const test_support::Bytes before = accounts_bytes(dir, "001");
  const auto result = tresk_tests::run_tresk(dir, "\"y\" \"002\" <Enter> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(tresk_tests::messages_shown(result, 80), 1);
  bool named = false;
  for (const auto& shot : test_support::parse_snapshots(result.screens))
    named = named || shot.text(25, 41, 96).find(tresk_line(80) + " 4000") == 0;
  EXPECT_TRUE(named);
  EXPECT_EQ(accounts_bytes(dir, "001"), before);
}

// Each case gets a fresh directory, and company 001's file must come out with the same bytes.
// Message 53 marks a company that was named but cannot be opened or read. Message 85 marks company
// 005, whose header is readable but counts 9 accounts while its file holds 2.
TEST(PreviousYear, NothingChangesWithoutAReadableOtherCompany) {
  struct Case {
    const char* what;
    std::string keys;
    int messages;      // of line 53
    int damaged = 0;   // of line 85: the other company's header counts records its file lacks
  };
  const std::vector<Case> cases = {
      {"Esc at the number", "\"y\" \"002\" <Esc>", 0},
      {"empty number", "\"y\" <Enter>", 0},
      {"this company's own number", "\"y\" \"001\" <Enter>", 0},
      {"a number that names no file", "\"y\" \"003\" <Enter>", 1},
      {"a header that cannot be read", "\"y\" \"004\" <Enter>", 1},
      {"a header counting more accounts than its file holds", "\"y\" \"005\" <Enter>", 0, 1},
  };
  // Declining at the number, leaving it empty and naming company 001 itself all end the import
  // without either message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    install_both(dir);
    // Company 004 gets an accounts file of only 40 zero bytes, which is too short for its header
    // to be read.
    test_support::write_file(dir.file("MASDAT.004"), std::string(40, '\0'));
    CompanyFixture damaged = other_company();
    damaged.company_number = "005";
    damaged.account_count = 9;
    damaged.write(dir.path());
    const test_support::Bytes before = accounts_bytes(dir, "001");
    const auto result = tresk_tests::run_tresk(dir, c.keys + " \"0\"");
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(accounts_bytes(dir, "001"), before);
    EXPECT_EQ(tresk_tests::messages_shown(result, 53), c.messages);
    EXPECT_EQ(tresk_tests::messages_shown(result, 85), c.damaged);
  }
}

// The other company is held while it is read: one that another program
// works on (and could be posting or sorting in) is refused with the line
// naming it, and nothing changes. The other program is kept running by its
// help viewer (support/program_in_help.h).
TEST(PreviousYear, AnOtherCompanyOpenInAnotherProgramIsRefused) {
  TempDir dir;
  install_both(dir);
  // A second run works on company 002 (arguments[1]) and stays in its help viewer for up to 120
  // seconds. While it does, it holds that company.
  test_support::ProgramRun other = test_support::company_program_run("tresk", dir.path(), "<Ctrl-End> \"0\"");
  other.arguments[1] = "002";
  other.timeout_seconds = 120;
  test_support::ProgramInHelp holder(other);
  const test_support::Bytes this_before = accounts_bytes(dir, "001");
  const test_support::Bytes other_before = accounts_bytes(dir, "002");
  const auto result = tresk_tests::run_tresk(dir, "\"y\" \"002\" <Enter> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  // The expected message is the company_held shared line of the tresk profile, followed by the
  // company number.
  const std::string held = tresk_line(program_profiles::tresk().lines.shared_line(app::company_held)) + " 002";
  EXPECT_TRUE(test_support::shows_message(result, held)) << result.screens;
  EXPECT_EQ(accounts_bytes(dir, "001"), this_before);
  EXPECT_EQ(accounts_bytes(dir, "002"), other_before);
  // The holder program must still end normally once this run is over.
  EXPECT_EQ(holder.finish().exit_status, 0);
}

// In process: this company's accounts file open for reading only, so that
// no account can be written back.
class PreviousYearInProcess : public ::testing::Test {
 protected:
  // The working directory is saved because each test changes into its own directory. The profile,
  // the message table from TRESK.ENG, the company record, "C:" as the path prefix and company
  // "001" are all set in process, standing in for what a program run would set at start-up.
  void SetUp() override {
    ASSERT_NE(getcwd(saved_dir_, sizeof saved_dir_), nullptr);
    app::use_program_profile(program_profiles::tresk());
    ASSERT_TRUE(app::load_message_table(std::string(SUITE_SOURCE_DIR) + "/data/TRESK.ENG", 31, ui::message_table()));
    ui::company_record = this_company().company;
    std::snprintf(ui::path_prefix.data(), ui::path_prefix.size(), "C:");
    std::snprintf(ui::company_number.data(), ui::company_number.size(), "001");
  }
  // The accounts file that the test opened is closed here, and the saved directory is restored, so
  // later tests run where they started.
  void TearDown() override {
    EXPECT_TRUE(tresk::program().files.accounts.close());
    ASSERT_EQ(chdir(saved_dir_), 0);
  }
  char saved_dir_[4096];
};

// The import function is called directly, so the console is given only the company number and no
// "y". The accounts file is opened "rb", so writing the first account back fails.
TEST_F(PreviousYearInProcess, AnAccountThatCannotBeWrittenIsReportedNotPassedAsDone) {
  TempDir dir;
  install_both(dir);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  std::string shown;
  ui_test::ConsoleHooks hooks;
  // When the console pauses, the hook copies the part of row 25 that is as long as text 75. This
  // captures the message while it is on screen.
  hooks.on_pause = [&shown](int) { shown = ui_test::row_text(25, 41, 40 + static_cast<int>(tresk_line(75).size())); };
  ui_test::start_console("\"002\" <Enter>", hooks);
  auto& accounts = tresk::program().files.accounts;
  ASSERT_TRUE(accounts.open(dir.file("MASDAT.001"), "rb"));
  ASSERT_TRUE(records::build_account_index(app::account_index, accounts, 3, false));
  const test_support::Bytes before = accounts_bytes(dir, "001");
  // A return of -1, text 75 shown and the file's bytes unchanged together show that the failed
  // write is reported rather than taken as done.
  EXPECT_EQ(tresk::import_previous_year_balances(), -1);
  EXPECT_EQ(shown, tresk_line(75));
  EXPECT_EQ(accounts_bytes(dir, "001"), before);
}

}  // namespace
