// Running the built journal program in a data directory prepared for it:
// a company written from a fixture, the shipped text file, and key
// scripts; the screens and files are read back afterwards.
#pragma once
#include <string>
#include <vector>

#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace vosk_test {

// The forty lines of a new "fkey.def".
std::string default_function_keys();

// A data directory holding company 001 of the fixture, VOSK.ENG and the
// default "fkey.def".
struct DataDir {
  test_support::TempDir dir;
  explicit DataDir(const test_support::CompanyFixture& company);
  std::string file(const std::string& name) const { return dir.file(name); }
  const std::string& path() const { return dir.path(); }
  test_support::CompanyFixture load() const;
};

struct RunOptions {
  bool attributes = false;
  bool snapshot_on_pause = false;
  std::vector<std::string> arguments = {"C:", "001", "ENG"};
};

struct VoskResult {
  test_support::ProgramResult result;
  std::vector<test_support::Snapshot> shots;
  const test_support::Snapshot& last() const { return shots.back(); }
  // The first snapshot taken at a <Screen> token, counting from 0.
  const test_support::Snapshot& screen(int n) const;
};

VoskResult run_vosk(const std::string& directory, const std::string& keys, const RunOptions& options = {});

// Message line n of the shipped VOSK.ENG.
std::string text_line(int n);

// A company with a plain setup for entry tests: accounts 1000 Cash,
// 1100 Bank, 2000 Payables (class 2), 3200 Sales (class 3), the home
// currency EUR, USD at 0.95 as currency 1, no VAT codes in use.
test_support::CompanyFixture basic_company();

}  // namespace vosk_test
