// Running the built trial-balance program on a company in a temporary data
// directory: the shipped text file, the company built in code, the screen
// snapshots and the printer file read back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "records/account_record.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace tresk_tests {

// Line n of the shipped text file TRESK.ENG.
std::string tresk_line(int n);

// The company's files and TRESK.ENG in the directory.
void install(const test_support::TempDir& dir, const test_support::CompanyFixture& company);

// Runs tresk C: 001 ENG in dir with the key script; a snapshot is taken at
// every pause, so that messages can be read back.
test_support::ProgramResult run_tresk(const test_support::TempDir& dir, const std::string& keys,
                                      bool attributes = false);

// Installs the company in a fresh directory, runs the key script (which
// must end the program with item 0) and returns the <Screen> snapshots;
// the whole result too when asked.
std::vector<test_support::Snapshot> run_screens(const test_support::CompanyFixture& company, const std::string& keys,
                                                bool attributes = false,
                                                test_support::ProgramResult* result_out = nullptr);

// Adds an account with its debit and credit totals and previous-year
// balance.
records::AccountRecord& add(test_support::CompanyFixture& company, std::int32_t number, const std::string& name,
                            double debit = 0, double credit = 0, double previous = 0);

using test_support::screen_snapshots;

// How many pause snapshots show message line n at (41, 25).
int messages_shown(const test_support::ProgramResult& result, int n);

// The status prompt on row 25 as long as message line n.
std::string prompt_text(const test_support::Snapshot& s, int n);

// The rows of the body area (4 to 20) of a snapshot, right-trimmed, the
// empty ones left out.
std::vector<std::string> body_rows(const test_support::Snapshot& s);

// The colour k of a company record.
int colour(const test_support::CompanyFixture& company, int k);

// The accounts file read back (the records after the header).
test_support::CompanyFixture reload(const test_support::TempDir& dir);

// Compares a printed file with a golden file of tests/trialbalance/golden
// (written anew with SUITE_UPDATE_GOLDEN set).
void expect_golden(const std::string& printed, const std::string& golden_name);

// The key script of a trial balance started with the layout pick list on
// its first entry: item 3 (screen) or 4 (printer), the answers to the
// currency and summary questions, the layout entry (1 to 4; 0 leaves the
// pick list with Esc) and the answer to the net question.
std::string trial_balance_keys(int item, bool currency, bool summary_only, bool net, int layout_entry);

}  // namespace tresk_tests
