#include "journal/vosk_run.h"

#include <fstream>
#include <stdexcept>

#include "records/company_record.h"
#include "records/text_slot.h"

namespace vosk_test {

namespace {

std::string shipped_text_file() { return std::string(SUITE_SOURCE_DIR) + "/data/VOSK.ENG"; }

}  // namespace

std::string default_function_keys() {
  std::string text;
  for (const char* stem : {"F", "f", "CTRL-F", "Alt-F"})
    for (int k = 1; k <= 10; ++k) text += stem + std::to_string(k) + "\n";
  return text;
}

DataDir::DataDir(const test_support::CompanyFixture& company) {
  company.write(dir.path());
  test_support::write_file(dir.file("VOSK.ENG"), test_support::read_file(shipped_text_file()));
  test_support::write_file(dir.file("fkey.def"), default_function_keys());
}

test_support::CompanyFixture DataDir::load() const { return test_support::load_company(dir.path(), "001"); }

const test_support::Snapshot& VoskResult::screen(int n) const {
  int seen = 0;
  for (const auto& s : shots)
    if (s.reason == "screen" && seen++ == n) return s;
  throw std::out_of_range("no such screen snapshot");
}

VoskResult run_vosk(const std::string& directory, const std::string& keys, const RunOptions& options) {
  test_support::ProgramRun run;
  run.program = "vosk";
  run.arguments = options.arguments;
  run.directory = directory;
  run.keys = keys;
  run.attributes = options.attributes;
  run.snapshot_on_pause = options.snapshot_on_pause;
  VoskResult out;
  out.result = test_support::run_program(run);
  out.shots = test_support::parse_snapshots(out.result.screens);
  return out;
}

std::string text_line(int n) {
  std::ifstream in(shipped_text_file());
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

test_support::CompanyFixture basic_company() {
  test_support::CompanyFixture company;
  records::set_currency(company.company, 1, "USD", 0.95);
  company.add_account(1000, "Cash");
  company.add_account(1100, "Bank");
  company.add_account(2000, "Payables");
  company.add_account(3200, "Sales");
  return company;
}

}  // namespace vosk_test
