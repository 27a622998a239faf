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

}  // namespace rebuild_tests

namespace rebuild_tests {

// Starts fespo C: 001 ENG in dir with the key script without waiting for
// it; the caller waits (or kills it first). Returns the process id.
int start_fespo(const test_support::TempDir& dir, const std::string& keys);

}  // namespace rebuild_tests
