// Running the built reminder program on a company in a temporary data
// directory: the shipped text file, address and info files built in code,
// the printer file read back.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reminders/reminder_files.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace reminders_tests {

// Line n of the shipped text file PLOMET.ENG.
std::string plomet_line(int n);

// Copies the shipped PLOMET.ENG into the directory.
void install_plomet_texts(const test_support::TempDir& dir);

// An address record for an account: lines 1 to 6 (as many as given), the
// layout, the info record and the opening and closing blocks.
plomet::AddressRecord make_address(std::int32_t account, const std::vector<std::string>& lines, int layout = 0,
                                   int info_index = 0, int opening_block = 0, int closing_block = 0);
// Sets slip field n (1 to 4).
void set_slip_field(plomet::AddressRecord& record, int n, const std::string& text);

// The address file: a header with the count (the number of records unless
// given) and the records 1, 2, ...
void write_address_file(const std::string& path, const std::vector<plomet::AddressRecord>& records,
                        std::optional<std::int32_t> header_count = std::nullopt);
// The info file: one 32-byte record per text.
void write_info_file(const std::string& path, const std::vector<std::string>& texts);

// A small installation: the company's files, PLOMET.ENG, an INDIR.DAT with
// the given addresses and an INFO.DAT with the given texts.
void install(const test_support::TempDir& dir, const test_support::CompanyFixture& company,
             const std::vector<plomet::AddressRecord>& addresses, const std::vector<std::string>& infos);

// Runs plomet C: 001 ENG in dir with the key script; a snapshot is taken
// at every bell (the program's messages do not pause).
test_support::ProgramResult run_plomet(const test_support::TempDir& dir, const std::string& keys,
                                       bool attributes = false);

// Adds an account with its debit and credit totals.
records::AccountRecord& add_customer(test_support::CompanyFixture& company, std::int32_t number, double debit,
                                     double credit = 0, const std::string& name = "Customer");

using test_support::screen_snapshots;

// Row 25 of a snapshot over the length of message line n, to compare with
// plomet_line(n): the prompt that status_line shows.
std::string prompt_text(const test_support::Snapshot& s, int n);

// How many bell snapshots show message line n at (41, 25).
int messages_shown(const test_support::ProgramResult& result, int n);

// The colour k of a company record.
int colour(const test_support::CompanyFixture& company, int k);

// Compares a printed file with a golden file of tests/reminders/golden
// (written anew with SUITE_UPDATE_GOLDEN set); the golden's name is given
// without its folder.
void expect_golden(const std::string& printed, const std::string& golden_name);

}  // namespace reminders_tests
