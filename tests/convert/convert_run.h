// Running the built data exchange program on a company in a temporary data
// directory, with the program's shipped text file, and the key scripts of
// its dialogs.
#pragma once
#include <string>
#include <vector>

#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace convert_tests {

// Line n of the shipped text file CONVERT.ENG.
std::string convert_line(int n);

// A data directory with the company's files (company 001) and CONVERT.ENG.
struct DataDir {
  test_support::TempDir dir;
  explicit DataDir(const test_support::CompanyFixture& company);
  const std::string& path() const { return dir.path(); }
  std::string file(const std::string& name) const { return dir.file(name); }
  test_support::CompanyFixture load() const;
};

// Runs convert C: 001 ENG (or the given arguments) in the directory.
test_support::ProgramResult run_convert(const std::string& directory, const std::string& keys,
                                        bool attributes = false);
test_support::ProgramResult run_convert_with(const std::string& directory, const std::vector<std::string>& arguments,
                                             const std::string& keys, bool attributes = false);

// Sets every account's totals, month figures, movement count and last
// dates, and the suspense totals and month figures of the one-sided
// entries, as posting the company's entries would have left them.
void post_totals(test_support::CompanyFixture& company);

// An exchange line given by its first fields, completed with fields "0" to
// the number of fields of its kind (D 8, M 79, G 29), without the newline.
std::string complete_line(const std::string& first_fields);

// A quoted key-script token for a text.
std::string typed(const std::string& text);

// The answers of an export: file name, the three questions, the eight
// journal filters (empty: Enter) and the account prefix.
struct ExportKeys {
  std::string file = "out.txt";
  std::string company_lines = "Y";
  std::string accounts = "Y";
  std::string journal = "Y";
  std::string date, account, document, text, currency, amount, first, last;
  std::string prefix;
};
// Menu item 2 with these answers.
std::string export_keys(const ExportKeys& keys);

// Menu item 1: the mode key ("N" overwrites, "Y" appends) and the file.
std::string import_keys(const std::string& mode, const std::string& file);

// Menu item 7 with the password typed.
std::string widening_keys(const std::string& password);

// The lines of a text file.
std::vector<std::string> file_lines(const std::string& path);

// The company's four files as they stand, to see that nothing changed.
std::string company_bytes(const std::string& directory);

}  // namespace convert_tests
