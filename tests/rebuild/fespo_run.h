// Running the built maintenance program on a company in a temporary data
// directory, with the program's shipped text file, and reading back the
// company's files.
#pragma once
#include <string>

#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace rebuild_tests {

// Line n of the shipped text file FESPO.ENG.
std::string fespo_line(int n);

// Copies the shipped FESPO.ENG into the directory.
void install_fespo_texts(const test_support::TempDir& dir);

// Runs fespo C: 001 ENG in dir with the key script.
test_support::ProgramResult run_fespo(const test_support::TempDir& dir, const std::string& keys,
                                      bool attributes = false);

// The accounts and journal files of company 001 as bytes.
struct CompanyBytes {
  test_support::Bytes accounts;
  test_support::Bytes journal;
  bool operator==(const CompanyBytes&) const = default;
};
CompanyBytes read_company_bytes(const std::string& directory);

// Copies the four files of company 001 from one directory to another.
void copy_company(const std::string& from, const std::string& to);

// A company run through fespo: the directory, the run and the company's
// files as the run left them.
struct FespoRun {
  test_support::TempDir dir;
  test_support::ProgramResult result;
  test_support::CompanyFixture after;
};

// Writes the company into run.dir with FESPO.ENG, runs fespo with the keys
// and loads the company back.
void run_fespo_on(FespoRun& run, const test_support::CompanyFixture& before, const std::string& keys,
                  bool attributes = false);

// Writes the company into the directory with FESPO.ENG and rebuilds it the
// plain way, so that its totals and chains agree with its journal; false
// when the rebuild found a fault.
bool write_rebuilt_company(const test_support::TempDir& dir, const test_support::CompanyFixture& company);

// The company's invariants as the rebuild leaves them (the one-sided
// entries chained through the header), one finding a line; empty when all
// hold.
std::string rebuilt_invariants(const test_support::CompanyFixture& company);

// The bytes of an entry but its four links: what a sort must carry along.
std::string entry_without_links(const records::JournalRecord& entry);

}  // namespace rebuild_tests

namespace rebuild_tests {

// Starts fespo C: 001 ENG in dir with the key script without waiting for
// it; the caller waits (or kills it first). Returns the process id.
int start_fespo(const test_support::TempDir& dir, const std::string& keys);

}  // namespace rebuild_tests
