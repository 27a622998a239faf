/*
 * Sets up and drives runs of the built convert program for the tests. A data directory gets a
 * company fixture and a copy of the shipped text file. run_convert_with fills a ProgramRun and
 * passes it to run_program, and run_convert adds the default arguments. The key-script builders
 * put the dialog answers in the order the program asks for them. post_totals brings a fixture's
 * account figures in line with its entries, and the readers fetch result files and company bytes
 * to compare.
 */
#include "convert/convert_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/packed_date.h"

namespace convert_tests {

namespace {

std::string shipped_texts() { return std::string(SUITE_SOURCE_DIR) + "/data/CONVERT.ENG"; }

// An empty answer is a bare Enter. Any other answer is typed and then confirmed, so "a.txt"
// becomes "\"a.txt\" <Enter>".
std::string field(const std::string& value) { return value.empty() ? "<Enter>" : typed(value) + " <Enter>"; }

}  // namespace

std::string convert_line(int n) {
  std::ifstream in(shipped_texts());
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

DataDir::DataDir(const test_support::CompanyFixture& company) {
  company.write(dir.path());
  // The text file is copied after the fixture's files are written; with default options, copy_file
  // fails if a file of that name already exists.
  std::filesystem::copy_file(shipped_texts(), dir.file("CONVERT.ENG"));
}

test_support::CompanyFixture DataDir::load() const { return test_support::load_company(dir.path(), "001"); }

test_support::ProgramResult run_convert_with(const std::string& directory, const std::vector<std::string>& arguments,
                                             const std::string& keys, bool attributes) {
  test_support::ProgramRun run;
  run.program = "convert";
  run.arguments = arguments;
  run.directory = directory;
  run.keys = keys;
  run.attributes = attributes;
  run.snapshot_on_pause = true;
  return test_support::run_program(run);
}

test_support::ProgramResult run_convert(const std::string& directory, const std::string& keys, bool attributes) {
  return run_convert_with(directory, {"C:", "001", "ENG"}, keys, attributes);
}

void post_totals(test_support::CompanyFixture& company) {
  // An entry with account 0 on one side is booked to the suspense figures in the account file
  // header.
  records::AccountFileHeader& suspense = company.account_header;
  for (const records::JournalRecord& e : company.entries) {
    // Turns the packed month into an array index: March (month 3) becomes 2.
    const int month = records::date_month(e.entry_date) - 1;
    if (e.debit_account == 0) {
      suspense.suspense_totals.debit_total += e.amount;
      suspense.suspense_totals.debit_total_cur += e.amount;
      suspense.monthly_movement[month] += static_cast<float>(e.amount);
    }
    if (e.credit_account == 0) {
      suspense.suspense_totals.credit_total += e.amount;
      suspense.suspense_totals.credit_total_cur += e.amount;
      suspense.monthly_movement[month] -= static_cast<float>(e.amount);
    }
    // A side is booked only when company.account finds an account of that number; a null pointer
    // skips it.
    if (records::AccountRecord* a = company.account(e.debit_account)) {
      a->debit_total += e.amount;
      a->debit_total_cur += e.amount;
      a->monthly_movement[month] += static_cast<float>(e.amount);
      ++a->movement_count;
      a->last_debit_date = e.entry_date;
    }
    if (records::AccountRecord* a = company.account(e.credit_account)) {
      a->credit_total += e.amount;
      a->credit_total_cur += e.amount;
      a->monthly_movement[month] -= static_cast<float>(e.amount);
      ++a->movement_count;
      a->last_credit_date = e.entry_date;
    }
  }
}

std::string complete_line(const std::string& first_fields) {
  // The field count comes from the kind letter: D gives 8, M gives 79, and any other letter gives
  // 29. An empty input gives 0, so the loop never reads line[0].
  const int wanted = first_fields.empty() ? 0 : first_fields[0] == 'D' ? 8 : first_fields[0] == 'M' ? 79 : 29;
  std::string line = first_fields;
  int fields = 1;
  for (char c : line)
    if (c == ';') ++fields;
  // Dates are fields 4 and 5 of an M line and field 2 of a G line.
  const auto is_date = [&](int field) { return line[0] == 'M' ? field == 4 || field == 5 : line[0] == 'G' && field == 2; };
  // `fields` is the zero-based index of the next field. "G;1" holds two fields, so index 2, the
  // date, gets ";00001800" and the others get ";0".
  for (; fields < wanted; ++fields) line += is_date(fields) ? ";00001800" : ";0";
  return line;
}

// Quotes the text and puts a backslash before each quote or backslash, so a"b becomes "a\"b".
std::string typed(const std::string& text) {
  std::string token = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') token += '\\';
    token += c;
  }
  return token + "\"";
}

std::string export_keys(const ExportKeys& k) {
  // "2" picks the menu item. The three yes/no answers are always typed, so an empty one is sent as
  // "" and not as Enter.
  std::string keys = "\"2\" " + field(k.file) + " " + typed(k.company_lines) + " " + typed(k.accounts) + " " +
                     typed(k.journal) + " ";
  // The journal filters are asked only when the journal is exported, and the prefix only when
  // accounts are. Skipping them keeps the keys in step with the prompts.
  if (k.journal != "N") {
    for (const std::string* filter : {&k.date, &k.account, &k.document, &k.text, &k.currency, &k.amount, &k.first,
                                      &k.last})
      keys += field(*filter) + " ";
  }
  if (k.accounts != "N") keys += field(k.prefix) + " ";
  return keys;
}

std::string import_keys(const std::string& mode, const std::string& file) {
  return "\"1\" " + typed(mode) + " " + field(file) + " ";
}

std::string widening_keys(const std::string& password) { return "\"7\" " + field(password) + " "; }

std::vector<std::string> file_lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string company_bytes(const std::string& directory) {
  std::string all;
  // The "|" after each file marks where one file ends and the next starts.
  for (const char* name : {"DITTA.001", "MASDAT.001", "VOSKNA.001", "TASSE.001"})
    all += test_support::read_file(directory + "/" + name) + "|";
  return all;
}

}  // namespace convert_tests
