// Running the built VAT journal program on a company in a temporary data
// directory: the shipped text file, a company built in code with VAT codes
// on its entries, the printer file read back and compared with golden
// files.
#pragma once
#include <string>
#include <vector>

#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace vat_tests {

// Line n of the shipped text file LUMBRA.ENG.
std::string lumbra_line(int n);

// A company with both VAT registers on (register 0 tests the debit
// account, classes 4, 5, 6 and 7; register 1 the credit account, classes
// 3, 8, 9 and 1), a VAT table with rates and names, and printer codes that
// print as visible texts such as <JOB>.
test_support::CompanyFixture vat_company();

// Sets the four class digits of a register.
void set_register_classes(records::CompanyRecord& company, int vat_register, const std::vector<int>& digits);

// Appends an entry with a VAT code and the VAT of its rate.
records::JournalRecord& add_vat_entry(test_support::CompanyFixture& company, records::PackedDate date,
                                      std::int32_t debit, std::int32_t credit, double amount, int vat_code,
                                      double rate, const std::string& text);

// Writes the company's files and LUMBRA.ENG into the directory.
void install(const test_support::TempDir& dir, const test_support::CompanyFixture& company);

// Runs lumbra C: 001 ENG in dir with the key script; a snapshot at every
// pause (the program's messages).
test_support::ProgramResult run_lumbra(const test_support::TempDir& dir, const std::string& keys,
                                       bool attributes = false);

// The keys of a run from the menu bar: the item, the layout letter, the
// period and the answer about code 0.
std::string run_keys(int item, const std::string& layout, const std::string& period, const std::string& code_0);

using test_support::screen_snapshots;

// How many pause snapshots show message line n at (41, 25).
int messages_shown(const test_support::ProgramResult& result, int n);

// The colour k of a company record.
int colour(const test_support::CompanyFixture& company, int k);

// Compares a printed file with a golden file of tests/vat/golden (written
// anew with SUITE_UPDATE_GOLDEN set).
void expect_golden(const std::string& printed, const std::string& golden_name);

}  // namespace vat_tests
