// Running the built closing program on a company in a temporary data
// directory, with the shipped DARVIK.ENG, and reading companies back.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace darvik_tests {

// Line n of the shipped text file DARVIK.ENG.
std::string darvik_line(int n);

// Adds the entries' amounts to the totals, currency totals, month figures
// and movement counts of the accounts they name (and of the suspense
// record for an empty side), as posting would, and links the chains.
void post_entries(test_support::CompanyFixture& company);

// A company of ten accounts in an order that is not the text order of
// their numbers (1002, 10010, 1, 4000, 1000, 2100, 10, 1001, 3000, 2000),
// classes 1 and 2 in the balance sheet, 3 and 4 in profit and loss, with a
// posted journal of nine entries (one of them one-sided) closing with a
// balance-sheet result of 1050 (SD 3550, SC 2500). Account 1002 keeps its
// amounts in currency 1 ("USD").
test_support::CompanyFixture sample_company();

// Keys of the closing dialog: drive, number, date (day, month, year) and
// the result account (typed over whatever the list chose), each ended with
// Enter; without an account the keys stop in its field.
std::string closing_keys(const std::string& drive, const std::string& number, const std::string& day,
                         const std::string& month, const std::string& year, const std::string& account);

// A data directory with company 001 and DARVIK.ENG.
struct DarvikDir {
  test_support::TempDir dir;
  explicit DarvikDir(const test_support::CompanyFixture& company);
  // Only DARVIK.ENG; the test writes the company.
  DarvikDir();
  // Runs darvik C: 001 ENG with the key script (snapshots at pauses).
  test_support::ProgramResult run(const std::string& keys, bool attributes = false,
                                  const std::map<std::string, std::string>& environment = {}) const;
  // Runs darvik with other arguments.
  test_support::ProgramResult run_as(const std::vector<std::string>& arguments, const std::string& keys,
                                     const std::map<std::string, std::string>& environment = {}) const;
  test_support::CompanyFixture load(const std::string& number = "001") const;
  std::string file(const std::string& name) const { return dir.file(name); }
  bool exists(const std::string& name) const;
  test_support::Bytes bytes(const std::string& name) const;
  // The four files of a company as bytes.
  std::vector<test_support::Bytes> company_bytes(const std::string& number) const;
  // Every file name in the directory, sorted, but the lock file by which
  // the programs hold companies (console/company_hold.h), which holds no
  // data and stays.
  std::vector<std::string> file_names() const;
};

// The last snapshot of a run.
test_support::Snapshot last_screen(const test_support::ProgramResult& result);
// True when a snapshot taken at a pause shows `text` from column 41 of row 25.
bool message_shown(const test_support::ProgramResult& result, const std::string& text);

// The account numbers of a loaded company, records 1 to account_count.
std::vector<int> account_numbers(const test_support::CompanyFixture& company);

// The colour k of a company record.
int colour(const test_support::CompanyFixture& company, int k);

}  // namespace darvik_tests
