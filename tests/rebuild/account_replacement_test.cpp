// The replacement of an account number in the journal (menu item 5): the
// rule for each entry, the password and the two numbers with their checks,
// the ways out, and the rebuild that always follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rebuild/fespo_run.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/record_fields.h"

namespace {

using rebuild_tests::fespo_line;
using rebuild_tests::FespoRun;
using records::JournalRecord;
using records::pack_date;
using test_support::CompanyFixture;
using test_support::parse_snapshots;

// The operations password stored in each company; the cases that leave type "opx" or nothing,
// which differ from it.
constexpr const char* kPassword = "ops";

// The debit and credit account of one entry; the defaulted equality lets whole vectors of them be
// compared by EXPECT_EQ.
struct Sides {
  std::int32_t debit, credit;
  bool operator==(const Sides&) const = default;
};

// Entries a to f, left in need of a rebuild (no totals, no links, the
// archive state of a correction).
CompanyFixture company_with(const std::vector<Sides>& entries) {
  CompanyFixture company;
  // Item 5 asks for this password before any number.
  test_support::put_slot_text(company.company.operations_password, kPassword);
  // Five posting accounts, plus 420 entered as a group, which the refusal test types and expects
  // to be turned away.
  for (std::int32_t number : {1000, 2000, 3000, 4100, 4200}) company.add_account(number, "Account");
  company.add_account(420, "Group");
  // Entry i gets day i+1 of April 2024, amount 10 times i+1 and a one-letter text from 'a' up; the
  // third entry, for example, is dated 3.4.2024 with 30.0 and text "c".
  for (std::size_t i = 0; i < entries.size(); ++i)
    company.add_entry(pack_date(static_cast<int>(i) + 1, 4, 2024), entries[i].debit, entries[i].credit,
                      10.0 * static_cast<double>(i + 1), std::string(1, static_cast<char>('a' + i)));
  // A correction's archive state, so the run must rebuild; the tests check it is back at normal
  // afterwards.
  company.journal_header.archive_state = records::ArchiveState::accounts_corrected;
  return company;
}

// Reads only the entries the journal header counts, first to last, so entries beyond last_index
// never show up.
std::vector<Sides> sides_of(const CompanyFixture& company) {
  std::vector<Sides> sides;
  for (int i = 0; i < company.journal_header.last_index; ++i)
    sides.push_back({company.entries[static_cast<std::size_t>(i)].debit_account,
                     company.entries[static_cast<std::size_t>(i)].credit_account});
  return sides;
}

// Old number on the debit side, on the credit side, each with the new number already on the other
// side, an empty debit, and an entry naming neither.
const std::vector<Sides> kEntries = {{4100, 1000}, {4100, 4200}, {1000, 4100}, {4200, 4100}, {0, 4100}, {2000, 3000}};

// Menu item 5, the password, then Enter; callers append the two numbers and the keys that follow.
std::string password_keys() { return std::string("\"5\" \"") + kPassword + "\" <Enter> "; }

TEST(AccountReplacement, EachEntryNamingTheOldNumberGetsTheNewOneUnlessItWouldNameItTwice) {
  FespoRun run;
  // Old number 4100, new 4200, a snapshot of the list, then "0" to leave.
  rebuild_tests::run_fespo_on(run, company_with(kEntries), password_keys() + "\"4100\" <Enter> \"4200\" <Enter> <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  // Entries 2 and 4 keep 4100 because their other side already names 4200; entry 6 names neither.
  const std::vector<Sides> expected = {{4200, 1000}, {4100, 4200}, {1000, 4200}, {4200, 4100}, {0, 4200}, {2000, 3000}};
  EXPECT_EQ(sides_of(run.after), expected);
  EXPECT_EQ(run.after.journal_header.archive_state, records::ArchiveState::normal) << "the rebuild followed";
  EXPECT_EQ(rebuild_tests::rebuilt_invariants(run.after), "");
  // Worked from the amounts: 4100 stays a debit only in entry 2 (20) and a credit only in entry 4
  // (40), while 4200 is now the debit of entry 1 (10) and entry 4 (40), giving 50.
  EXPECT_DOUBLE_EQ(run.after.account(4100)->debit_total, 20.0);
  EXPECT_DOUBLE_EQ(run.after.account(4100)->credit_total, 40.0);
  EXPECT_DOUBLE_EQ(run.after.account(4200)->debit_total, 10.0 + 40.0);

  // The entries that named the old number, each as a line of the list.
  const auto shots = parse_snapshots(run.result.screens);
  ASSERT_GE(shots.size(), 1u);
  // Rows 6 to 10 hold entries 1 to 5, one row each, with the sides as the replacement left them;
  // entry 6 names neither number and gets no row.
  EXPECT_EQ(shots[0].text(6, 2, 28), "010424 4200   1000   0     ");
  EXPECT_EQ(shots[0].text(7, 2, 28), "020424 4100   4200   0     ") << "shown, not changed";
  EXPECT_EQ(shots[0].text(8, 2, 28), "030424 1000   4200   0     ");
  // Columns 91 to 95 carry the entry's number, right-aligned.
  EXPECT_EQ(shots[0].text(6, 91, 95), "    1");
  EXPECT_EQ(shots[0].text(9, 91, 95), "    4");
  // The empty debit of entry 5 is shown as 0.
  EXPECT_EQ(shots[0].text(10, 2, 14), "050424 0     ");
  EXPECT_EQ(shots[0].text(10, 91, 95), "    5");
}

TEST(AccountReplacement, TheEmptySideCanBeFilledAndEmptied) {
  struct Case {
    const char* what;
    const char* old_number;
    const char* new_number;
    std::vector<Sides> entries, expected;
  };
  // Enter alone at the old number means 0, like typing "0"; an entry whose other side already
  // holds the new number, such as {4200, 0}, stays as it is in both directions.
  const std::vector<Case> cases = {
      {"0 by 4200", "<Enter>", "\"4200\" <Enter>", {{1000, 0}, {0, 3000}, {4200, 0}, {1000, 2000}},
       {{1000, 4200}, {4200, 3000}, {4200, 0}, {1000, 2000}}},
      {"0 typed by 4200", "\"0\" <Enter>", "\"4200\" <Enter>", {{0, 1000}}, {{4200, 1000}}},
      {"4200 by 0", "\"4200\" <Enter>", "\"0\" <Enter>", {{4200, 1000}, {3000, 4200}, {4200, 0}},
       {{0, 1000}, {3000, 0}, {4200, 0}}},
  };
  for (const Case& c : cases) {
    FespoRun run;
    rebuild_tests::run_fespo_on(run, company_with(c.entries),
                                password_keys() + c.old_number + " " + c.new_number + " \"0\"");
    ASSERT_EQ(run.result.exit_status, 0) << c.what;
    EXPECT_EQ(sides_of(run.after), c.expected) << c.what;
    EXPECT_EQ(rebuild_tests::rebuilt_invariants(run.after), "") << c.what;
  }
}

// 420 and 4711 are refused as old numbers and 42 as the new one; 4100 and 4200 then go through.
TEST(AccountReplacement, ANumberThatIsNoPostingAccountIsRefusedAndAskedAgain) {
  FespoRun run;
  rebuild_tests::run_fespo_on(run, company_with(kEntries),
                              password_keys() + "\"420\" <Enter> \"4711\" <Enter> \"4100\" <Enter> \"42\" <Enter> "
                                                "\"4200\" <Enter> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const auto shots = parse_snapshots(run.result.screens);
  // One pause per refused number.
  ASSERT_EQ(shots.size(), 3u) << "three refusals";
  const std::string refused = fespo_line(31);
  for (const auto& shot : shots) {
    EXPECT_EQ(shot.reason, "pause");
    EXPECT_EQ(shot.text(25, 41, 40 + static_cast<int>(refused.size())), refused);
  }
  EXPECT_EQ(shots[0].text(25, 1, static_cast<int>(fespo_line(44).size())), fespo_line(44));
  EXPECT_EQ(shots[2].text(25, 1, static_cast<int>(fespo_line(45).size())), fespo_line(45));
  EXPECT_EQ(sides_of(run.after)[0], (Sides{4200, 1000})) << "replaced after the refusals";
}

TEST(AccountReplacement, LeavingOrAWrongPasswordChangesNoEntryButTheRebuildStillRuns) {
  struct Case {
    const char* what;
    std::string keys;
  };
  // Esc, Up or Left at any prompt, or a password that differs or is empty, must still end with the
  // rebuild and an unchanged journal.
  const std::vector<Case> cases = {
      {"Esc at the password", "\"5\" \"ops\" <Esc> \"0\""},
      {"wrong password", "\"5\" \"opx\" <Enter> \"0\""},
      {"empty password", "\"5\" <Enter> \"0\""},
      {"Esc at the old number", password_keys() + "\"4100\" <Esc> \"0\""},
      {"Up at the old number", password_keys() + "<Up> \"0\""},
      {"Left at the old number", password_keys() + "<Left> \"0\""},
      {"Esc at the new number", password_keys() + "\"4100\" <Enter> \"4200\" <Esc> \"0\""},
  };
  for (const Case& c : cases) {
    FespoRun run;
    rebuild_tests::run_fespo_on(run, company_with(kEntries), c.keys);
    ASSERT_EQ(run.result.exit_status, 0) << c.what;
    EXPECT_EQ(sides_of(run.after), kEntries) << c.what;
    EXPECT_EQ(run.after.journal_header.archive_state, records::ArchiveState::normal) << c.what << ": rebuilt";
    EXPECT_EQ(rebuild_tests::rebuilt_invariants(run.after), "") << c.what;
  }
}

TEST(AccountReplacement, UpAtTheNewNumberGoesBackToTheOldOne) {
  FespoRun run;
  rebuild_tests::run_fespo_on(run, company_with(kEntries),
                              password_keys() + "\"4100\" <Enter> <Up> \"3000\" <Enter> \"1000\" <Enter> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  std::vector<Sides> expected = kEntries;
  expected[5] = {2000, 1000};
  EXPECT_EQ(sides_of(run.after), expected);
}

}  // namespace
