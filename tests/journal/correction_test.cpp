// The correction driven inside the test process: the operations password,
// the question, an entry taken out of its accounts, edited in the form and
// posted again, and a form left with Esc that must leave every file as it
// was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journal/correction.h"
#include "journal/company_bytes.h"
#include "journal/engine_harness.h"
#include "journal/record_diff.h"
#include "journal/vosk_run.h"
#include "journal/vosk_state.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/invariants.h"
#include "support/record_fields.h"
#include "ui/globals.h"

namespace {

using journal::vosk;
using records::pack_date;
using test_support::CompanyFixture;
using vosk_test::company_bytes;
using vosk_test::EngineHarness;
using vosk_test::entry_keys;
using vosk_test::EntryKeys;
using vosk_test::record_differences;
using vosk_test::text_line;

constexpr const char* kPassword = "Secret7";

// Three posted entries (and a fourth with an empty debit side); the
// operations password is set.
CompanyFixture correction_company(bool one_sided = false) {
  CompanyFixture c = vosk_test::basic_company();
  test_support::put_slot_text(c.company.operations_password, kPassword);
  c.add_entry(pack_date(3, 3, 2024), 1000, 3200, 100, "Sale");
  c.add_entry(pack_date(4, 3, 2024), 1100, 1000, 40, "To the bank");
  c.add_entry(pack_date(5, 4, 2024), 1000, 3200, 70, "Sale 2");
  if (one_sided) c.add_entry(pack_date(6, 4, 2024), 0, 1100, 30, "Open");
  vosk_test::post_fixture_entries(c);
  return c;
}

// The keys of one correction: the password, entry n chosen in the browser,
// the question answered, the form's keys; then Esc at the next prompt.
std::string correction_keys(int n, const std::string& form_keys, const std::string& answer = "\"Y\"") {
  return std::string("\"") + kPassword + "\" <Enter> \"" + std::to_string(n) + "\" <Enter> <Enter> " + answer + " " +
         form_keys + " <Esc>";
}

// Runs the correction with the keys on the company; returns the files.
struct Corrected {
  CompanyFixture before;  // as written, with the header counts
  CompanyFixture after;
  std::vector<std::string> messages;
  int archive_state_in_program = 0;
};

Corrected run_correction(const CompanyFixture& company, const std::string& keys) {
  EngineHarness engine(company, keys);
  CompanyFixture before = engine.load();
  journal::correct_entry();
  return {std::move(before), engine.load(), engine.messages(), vosk.archive_state_at_start};
}

const records::AccountRecord& account(const CompanyFixture& c, std::int32_t number) {
  for (const auto& a : c.accounts)
    if (a.account_number == number) return a;
  throw std::runtime_error("no account " + std::to_string(number));
}

bool screen_shows(const std::string& text) {
  for (int y = 1; y <= 25; ++y)
    if (EngineHarness::row_text(y).find(text) != std::string::npos) return true;
  return false;
}

TEST(CorrectionPassword, AWrongPasswordChangesAndShowsNothing) {
  for (const char* typed : {"secret7", "Secret", "Secret77", ""}) {
    const CompanyFixture company = correction_company();
    const std::string password = *typed ? std::string("\"") + typed + "\" <Enter>" : "<Enter>";
    const std::string keys = password + " \"1\" <Enter> <Enter> \"Y\" <Esc>";
    EngineHarness engine(company, keys);
    const auto before = company_bytes(engine.path());
    journal::correct_entry();
    EXPECT_EQ(company_bytes(engine.path()), before) << typed;
    EXPECT_TRUE(engine.messages().empty()) << typed;
    EXPECT_TRUE(std::all_of(ui::edit_buffer, ui::edit_buffer + ui::kEditBufferSize, [](char ch) { return ch == 0; }))
        << typed << ": the typed text is wiped from the edit buffer";
    if (*typed) {
      EXPECT_FALSE(screen_shows(typed)) << typed;
    }
    EXPECT_FALSE(screen_shows(text_line(51))) << typed << ": the browser was not reached";
  }
}

TEST(CorrectionPassword, ThePasswordIsNeverOnTheScreen) {
  EngineHarness engine(correction_company(), "\"Secr\"");
  EXPECT_THROW(journal::correct_entry(), vosk_test::ScriptUsedUp);
  EXPECT_EQ(EngineHarness::row_text(18, 2, 6), "****/") << "typed places show as stars";
  EXPECT_FALSE(screen_shows("Secr"));
  EXPECT_EQ(EngineHarness::row_text(25, 1, 39), vosk_test::padded(text_line(41), 39));
}

TEST(Correction, AChangedAmountMovesBothAccountsTotalsOnly) {
  const Corrected run = run_correction(correction_company(), correction_keys(1, entry_keys({.amount = "120"})));
  const CompanyFixture& before = run.before;
  const CompanyFixture& after = run.after;

  records::JournalRecord entry = before.entries[0];
  entry.amount = entry.debit_side_amount = entry.credit_side_amount = 120;
  EXPECT_EQ(record_differences(after.entries[0], entry), "") << "links, text and everything else unchanged";
  for (int i : {1, 2}) EXPECT_EQ(record_differences(after.entries[i], before.entries[i]), "");

  records::AccountRecord cash = account(before, 1000);
  cash.debit_total += 20;
  cash.debit_total_cur += 20;
  cash.monthly_movement[2] += 20;
  EXPECT_EQ(record_differences(account(after, 1000), cash), "");
  records::AccountRecord sales = account(before, 3200);
  sales.credit_total += 20;
  sales.credit_total_cur += 20;
  sales.monthly_movement[2] -= 20;
  EXPECT_EQ(record_differences(account(after, 3200), sales), "");
  EXPECT_EQ(record_differences(account(after, 1100), account(before, 1100)), "");
  EXPECT_EQ(record_differences(after.account_header, before.account_header), "");

  EXPECT_EQ(record_differences(after.journal_header, before.journal_header), "") << "archive state unchanged";
  EXPECT_EQ(run.archive_state_in_program, 0);
  EXPECT_EQ(test_support::invariant_report(after), "");
}

TEST(Correction, ANewDateMovesTheMonthFigures) {
  const CompanyFixture before = correction_company();
  const Corrected run =
      run_correction(before, correction_keys(3, entry_keys({.date = vosk_test::date_keys(9, 6, 2024)})));
  EXPECT_EQ(run.after.entries[2].entry_date, pack_date(9, 6, 2024));
  EXPECT_EQ(account(run.after, 1000).monthly_movement[3], 0);
  EXPECT_EQ(account(run.after, 1000).monthly_movement[5], 70);
  EXPECT_EQ(run.after.journal_header.archive_state, before.journal_header.archive_state);
  EXPECT_EQ(test_support::invariant_report(run.after), "");
}

TEST(Correction, AChangedAccountAsksForTheRebuild) {
  const CompanyFixture before = correction_company();
  const Corrected run = run_correction(before, correction_keys(1, entry_keys({.debit = "1100"})));
  const CompanyFixture& after = run.after;
  EXPECT_EQ(after.entries[0].debit_account, 1100);
  EXPECT_EQ(after.entries[0].next_debit, before.entries[0].next_debit) << "the correction changes no link";
  EXPECT_EQ(after.journal_header.archive_state, records::ArchiveState::accounts_corrected);
  EXPECT_EQ(run.archive_state_in_program, 2);
  // The totals follow the entry at once; only the chains wait for the
  // rebuild.
  EXPECT_EQ(account(after, 1000).debit_total, account(before, 1000).debit_total - 100);
  EXPECT_EQ(account(after, 1100).debit_total, account(before, 1100).debit_total + 100);
  for (const auto& line : test_support::check_invariants(after)) {
    const bool chain_line = line.find("chain of") != std::string::npos || line.find("_entry is") != std::string::npos;
    EXPECT_TRUE(chain_line) << line;
  }
}

// A form left with Esc, at different places and after different changes:
// every file must be as it was, also where taking an amount out and
// putting it back would not give the same double, and where taking a
// one-sided entry out balances the suspense record (whose totals are then
// set to 0).
TEST(Correction, EscInTheFormLeavesEveryFileAsItWas) {
  struct Case {
    const char* name;
    std::function<void(CompanyFixture&)> setup;
    int entry;
    std::string form_keys;
  };
  const Case cases[] = {
      {"Esc in the date field", [](CompanyFixture&) {}, 1, "<Esc>"},
      {"Esc in the amount field", [](CompanyFixture&) {}, 2,
       "<Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> \"55\" <Esc>"},
      {"Esc after a new debit account", [](CompanyFixture&) {}, 1, "<Enter> \"2000\" <Enter> <Enter> <Enter> <Esc>"},
      {"a total that does not survive minus and plus",
       [](CompanyFixture& c) {
         c.entries[2].amount = c.entries[2].debit_side_amount = c.entries[2].credit_side_amount = 687.46;
         c.account(1000)->debit_total = 13146.53;
         c.account(1000)->monthly_movement[3] = 13146.53f;
       },
       3, "<Esc>"},
      {"a one-sided entry that balances the suspense record",
       [](CompanyFixture& c) {
         c.add_entry(pack_date(6, 4, 2024), 0, 1100, 30, "Open");
         // Taking 30 out balances the home totals; the currency totals
         // that are then cleared cannot be posted back.
         c.account_header.suspense_totals = {30, 0, 12, 40};
         c.journal_header.open_imbalance = 30;
       },
       4, "<Esc>"},
  };
  for (const auto& c : cases) {
    CompanyFixture company = correction_company();
    c.setup(company);
    EngineHarness engine(company, correction_keys(c.entry, c.form_keys));
    vosk.stored_amounts[journal::stored_open_imbalance] = 0.5;
    const auto before = company_bytes(engine.path());
    company = engine.load();
    journal::correct_entry();
    EXPECT_TRUE(company_bytes(engine.path()) == before) << c.name;
    const CompanyFixture after = engine.load();
    for (std::size_t i = 0; i < company.entries.size(); ++i)
      EXPECT_EQ(record_differences(after.entries[i], company.entries[i]), "") << c.name << ": entry " << i + 1;
    for (std::size_t i = 0; i < company.accounts.size(); ++i)
      EXPECT_EQ(record_differences(after.accounts[i], company.accounts[i]), "") << c.name;
    EXPECT_EQ(record_differences(after.account_header, company.account_header), "") << c.name;
    EXPECT_EQ(vosk.archive_state_at_start, 0) << c.name;
    EXPECT_EQ(vosk.stored_amounts[journal::stored_open_imbalance], 0.5) << c.name;
  }
}

// A correction is all or nothing: one that cannot write leaves every file
// as it was, and needs no rebuild.
TEST(Correction, AnAccountsFileThatCannotBeWrittenStopsTheCorrection) {
  EngineHarness engine(correction_company(), correction_keys(1, entry_keys({.amount = "120"})));
  const auto before = company_bytes(engine.path());
  ASSERT_TRUE(vosk.files.accounts.open(engine.path() + "/MASDAT.001", "rb"));
  journal::correct_entry();
  EXPECT_EQ(engine.messages(), std::vector<std::string>{std::string(text_line(210)) + " MASDAT.001: other failure"});
  EXPECT_EQ(company_bytes(engine.path()), before);
}

TEST(Correction, AnswersOtherThanYesGoBackToTheBrowser) {
  const CompanyFixture company = correction_company();
  // "N" at the question: the browser again (its prompt offers entry 2);
  // Esc at the question: the browser again, left with Esc.
  const std::string keys = std::string("\"") + kPassword +
                           "\" <Enter> \"2\" <Enter> <Enter> \"N\" <Enter> <Enter> <Enter> <Esc> <Esc>";
  EngineHarness engine(company, keys);
  const auto before = company_bytes(engine.path());
  journal::correct_entry();
  EXPECT_EQ(company_bytes(engine.path()), before);
}

TEST(Correction, AnEntryWhoseAccountIsMissingIsNotCorrected) {
  struct Case {
    const char* name;
    std::int32_t debit, credit;
    int message_line;
  };
  const Case cases[] = {
      {"debit account missing", 4000, 1000, 35},
      {"credit account missing", 1000, 4100, 36},
  };
  for (const auto& c : cases) {
    CompanyFixture company = correction_company();
    company.entries[1].debit_account = c.debit;
    company.entries[1].credit_account = c.credit;
    EngineHarness engine(company, correction_keys(2, "", "\"y\""));
    const auto before = company_bytes(engine.path());
    // The correction ends at the message: the final Esc is not read.
    EXPECT_NO_THROW(journal::correct_entry()) << c.name;
    EXPECT_EQ(company_bytes(engine.path()), before) << c.name;
    EXPECT_EQ(engine.messages(), std::vector<std::string>{text_line(c.message_line)}) << c.name;
  }
}

TEST(Correction, AOneSidedEntryTakesAnAccount) {
  const CompanyFixture before = correction_company(true);
  // Entry 4 (suspense to Bank, 30) gets the debit account Payables.
  const Corrected run = run_correction(before, correction_keys(4, entry_keys({.debit = "2000"})));
  const CompanyFixture& after = run.after;
  EXPECT_EQ(after.entries[3].debit_account, 2000);
  EXPECT_EQ(after.account_header.suspense_totals.debit_total, 0) << "the suspense record balances again";
  EXPECT_EQ(after.account_header.suspense_totals.credit_total, 0);
  EXPECT_EQ(account(after, 2000).debit_total, 30);
  EXPECT_EQ(account(after, 2000).movement_count, 1);
  EXPECT_EQ(after.journal_header.archive_state, records::ArchiveState::accounts_corrected);
  EXPECT_EQ(vosk.stored_amounts[journal::stored_open_imbalance], 0);
}

}  // namespace
