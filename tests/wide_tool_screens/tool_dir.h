// A data directory for the chart of accounts, the rebuild, the closing,
// the reminders and the data exchange on one company: its files, the five
// programs' text files, and an address (and an info record) for every
// account, so that the reminder program finds them.
#pragma once
#include <string>

#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace wide_tool_tests {

// The address of an account in the reminder program's file: line 1 is
// "Name of " and the number.
std::string address_name(std::int32_t account);

class ToolDir {
 public:
  explicit ToolDir(const test_support::CompanyFixture& books);
  // Runs the program (C: 001 ENG) with the key script; snapshots at every
  // pause and every bell, and a time limit.
  test_support::ProgramResult run(const std::string& program, const std::string& keys) const;
  std::string file(const std::string& name) const { return dir_.file(name); }
  const std::string& path() const { return dir_.path(); }

 private:
  test_support::TempDir dir_;
};

// Line n of a shipped text file ("VORIDI.ENG" ...).
std::string text_line(const std::string& file_name, int n);

// A text as a key-script token; "" for an empty text.
std::string typed(const std::string& text);

// Record n of the company's journal file, read alone.
records::JournalRecord journal_record(const std::string& directory, long n, const std::string& company = "001");
records::JournalFileHeader journal_header(const std::string& directory, const std::string& company = "001");
// Record n of the company's accounts file (1: the first account), read alone.
records::AccountRecord account_record(const std::string& directory, long n, const std::string& company = "001");

}  // namespace wide_tool_tests
