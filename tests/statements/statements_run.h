// Running the built balance-sheet and account-statement programs in a
// data directory prepared for them: a company written from a fixture and
// the shipped text files; the screens, the printer file and the company's
// files are read back afterwards.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace statements_test {

// A data directory holding company 001 of the fixture, QUORVENT.ENG and
// ZIZEZ.ENG.
struct DataDir {
  test_support::TempDir dir;
  explicit DataDir(const test_support::CompanyFixture& company);
  std::string file(const std::string& name) const { return dir.file(name); }
  const std::string& path() const { return dir.path(); }
  test_support::CompanyFixture load() const;
  std::string printed(const std::string& device = "lpt1") const;
};

struct RunResult {
  test_support::ProgramResult result;
  std::vector<test_support::Snapshot> shots;
  const test_support::Snapshot& last() const { return shots.back(); }
  // The n-th snapshot taken at a <Screen> token, counting from 0.
  const test_support::Snapshot& screen(int n) const;
  // Every row of every snapshot, for searching a text shown at some time.
  bool showed(const std::string& text) const;
};

struct RunOptions {
  bool attributes = false;
  bool snapshot_on_pause = false;
  std::vector<std::string> arguments = {"C:", "001", "ENG"};
  // Added to the program's environment (TAVIRO_FAIL_IO and the like).
  std::map<std::string, std::string> environment = {};
};

RunResult run_quorvent(const DataDir& data, const std::string& keys, const RunOptions& options = {});
RunResult run_conti(const DataDir& data, const std::string& keys, const RunOptions& options = {});
RunResult run_statement_program(const std::string& program, const std::string& directory, const std::string& keys,
                                const RunOptions& options = {});

// Message line n of a shipped text file ("QUORVENT.ENG", "ZIZEZ.ENG").
std::string text_line(const std::string& file, int n);
std::string quorvent_line(int n);
std::string conti_line(int n);

// The text typed and Enter; an empty text is Enter alone.
std::string typed(const std::string& text);
// A date typed whole: day, month and year, each with Enter.
std::string date_keys(int day, int month, int year);

// Compares printed output with a golden file of tests/statements/golden
// (rewritten instead when SUITE_UPDATE_GOLDEN is set).
void expect_golden(const std::string& printed, const std::string& name);

// Every printer code slot of set 0 as "<n>" and the rule character '-', so
// that a printout shows where each control string goes; left margin 2,
// 80 columns (the condensed code is sent), 30 lines a page, 26 printed
// (margins of 2: fifteen lines after the header fill a page).
void use_visible_printer_codes(test_support::CompanyFixture& company);

// A small ledger for the statements, the cards and the balance report:
//   classes 1 Assets (1000 Cash, 1100 Bank in USD), 2 Liabilities (2000
//   Payables, category 7), 3 Income (3200 Sales), 4 Expenses (4000 Rent,
//   4100 Unused without totals), with the group 10 Current assets;
//   24 entries from 1 January to 22 March 2024, eight a month, rotating
//   sale to cash (VAT code 1), rent paid in cash, sale to the bank in
//   dollars, payables to cash (analysis code 5); entry 10 is settled,
//   entry 11 carries colour mark 3, entry 12 debits cash with an empty
//   credit side; previous-year balances on cash, payables and sales.
// Totals, month figures, counts and chains are booked as posting does.
test_support::CompanyFixture ledger_company();

// The entry numbers of ledger_company() in which an account stands.
std::vector<int> entries_of(const test_support::CompanyFixture& company, int account);

}  // namespace statements_test
