/*
 * Builds a temporary company directory for the tool programs and reads single records back from
 * its binary files. The constructor writes the books, installs five shipped text files, and writes
 * an address for every wide-tool account along with an info record. run then starts a program over
 * that directory with bell snapshots and a 600-second limit. The readers seek by record size, so
 * record n starts at byte n times the record's size.
 */
#include "wide_tool_screens/tool_dir.h"

#include <fstream>
#include <vector>

#include "reminders/plomet_run.h"
#include "support/shipped_texts.h"
#include "support/wide_tool_books.h"

namespace wide_tool_tests {

std::string address_name(std::int32_t account) { return "Name of " + std::to_string(account); }

ToolDir::ToolDir(const test_support::CompanyFixture& books) {
  books.write(dir_.path());
  for (const char* f : {"VORIDI.ENG", "FESPO.ENG", "DARVIK.ENG", "PLOMET.ENG", "CONVERT.ENG"})
    test_support::install_shipped_text(dir_, f);
  std::vector<plomet::AddressRecord> addresses;
  for (const std::int32_t n : test_support::wide_tool_account_numbers())
    addresses.push_back(reminders_tests::make_address(n, {address_name(n), "Street 1", "Town"}, 0, 1));
  reminders_tests::write_address_file(dir_.file("INDIR.DAT"), addresses);
  reminders_tests::write_info_file(dir_.file("INFO.DAT"), {"", "Customer"});
}

test_support::ProgramResult ToolDir::run(const std::string& program, const std::string& keys) const {
  test_support::ProgramRun run = test_support::company_program_run(program, dir_.path(), keys);
  run.snapshot_on_bell = true;
  run.timeout_seconds = 600;
  return test_support::run_program(run);
}

std::string text_line(const std::string& file_name, int n) { return test_support::shipped_text_line(file_name, n); }

// An empty text gives no token at all, so the script sends only the key that follows.
std::string typed(const std::string& text) { return text.empty() ? std::string() : "\"" + text + "\""; }

namespace {

template <typename Record>
Record record_of(const std::string& path, long n) {
  // Value-initialized, so bytes the read does not reach stay zero.
  Record record{};
  std::ifstream in(path, std::ios::binary);
  in.seekg(n * static_cast<long>(sizeof record));
  in.read(reinterpret_cast<char*>(&record), sizeof record);
  return record;
}

}  // namespace

records::JournalRecord journal_record(const std::string& directory, long n, const std::string& company) {
  return record_of<records::JournalRecord>(directory + "/VOSKNA." + company, n);
}

records::JournalFileHeader journal_header(const std::string& directory, const std::string& company) {
  // The header is read from offset 0 of the same file whose journal record n starts at n times the
  // record size.
  return record_of<records::JournalFileHeader>(directory + "/VOSKNA." + company, 0);
}

records::AccountRecord account_record(const std::string& directory, long n, const std::string& company) {
  return record_of<records::AccountRecord>(directory + "/MASDAT." + company, n);
}

}  // namespace wide_tool_tests
