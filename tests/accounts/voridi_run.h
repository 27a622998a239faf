// Running the built chart-of-accounts program on a company in a temporary
// data directory, with the shipped VORIDI.ENG, and reading the company back.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace voridi_tests {

// Line n of the shipped text file VORIDI.ENG.
std::string voridi_line(int n);

// A company whose accounts are the given numbers, named "Account <number>".
test_support::CompanyFixture company_with_accounts(const std::vector<int>& numbers);
// A company of `count` accounts numbered 1001, 1002, ...
test_support::CompanyFixture company_of(int count);

// A data directory with the company's files and VORIDI.ENG.
struct VoridiDir {
  test_support::TempDir dir;
  explicit VoridiDir(const test_support::CompanyFixture& company);
  // Runs voridi C: 001 ENG with the key script (snapshots at pauses) and
  // the environment added.
  test_support::ProgramResult run(const std::string& keys, bool attributes = false,
                                  const std::map<std::string, std::string>& environment = {}) const;
  test_support::CompanyFixture load() const;
  std::string file(const std::string& name) const { return dir.file(name); }
};

// The last snapshot of a run.
test_support::Snapshot last_screen(const test_support::ProgramResult& result);
// Whether a snapshot taken at a pause shows `text` on row 25, wherever the
// message starts (a long one starts left of column 41 to be read whole).
bool message_shown(const test_support::ProgramResult& result, const std::string& text);

// The account numbers of a loaded company, records 1 to account_count.
std::vector<int> account_numbers(const test_support::CompanyFixture& company);

// The colour k of the fixture's company record.
int colour(const test_support::CompanyFixture& company, int k);

}  // namespace voridi_tests
