// Running the built journal program in a data directory prepared for it:
// a company written from a fixture, the shipped text file, and key
// scripts; the screens and files are read back afterwards.
#pragma once
#include <map>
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
  std::map<std::string, std::string> environment = {};  // added to the run's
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
// The text cut or padded with blanks to width.
std::string padded(const std::string& text, std::size_t width);

// Key-script pieces for the entry form.
// A date typed whole: day, month and four-digit year, each with Enter.
std::string date_keys(int day, int month, int year);
// The text typed and Enter; an empty text is Enter alone.
std::string typed(const std::string& text);
// Enter twice: a field that offers its old value takes it.
inline const std::string kTakeOffer = "<Enter> <Enter>";

// Menu item 1, the entries, then Esc in the next form and item 0.
std::string posting_run(const std::string& entries);

// One entry typed into the form. An empty date keeps the offered date,
// empty accounts and document keep theirs, an empty description or amount
// takes the offered one, an empty currency is the home currency. The
// VAT-code field is typed only where the company shows it.
struct EntryKeys {
  std::string date{};
  std::string debit{};
  std::string credit{};
  std::string document{};
  std::string text{};
  std::string currency{};
  std::string amount{};
  std::string vat_code{};
  bool vat_field = false;
};
std::string entry_keys(const EntryKeys& entry);

// Books the fixture's entries into its accounts as posting does (totals,
// month figures in single precision, movement counts, last dates, the
// suspense record) and links the chains.
void post_fixture_entries(test_support::CompanyFixture& company);

// A company with a plain setup for entry tests: accounts 1000 Cash,
// 1100 Bank, 2000 Payables (class 2), 3200 Sales (class 3), the home
// currency EUR, USD at 0.95 as currency 1, no VAT codes in use.
test_support::CompanyFixture basic_company();

}  // namespace vosk_test
