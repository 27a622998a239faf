// Drives the company-settings program inside the test process and from
// outside: a company from a fixture in a temporary data directory with the
// shipped text file and the check file "SETUP.ENG".
//
// In process, the editors run on an in-memory key script and screen with
// the company record file open as the program keeps it; a pause notes the
// message on the bottom row, so a test sees what show_message showed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "records/company_record.h"
#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace settings_test {

struct ScriptUsedUp {};

// Line n of the shipped DAZEZID.ENG.
std::string text_line(int n);

// The message of a company record write that make_writes_fail refuses: the
// line, the file and the reason (a write on a stream opened to read).
std::string record_not_written_message();

// The company of the tests: the fixture's default company 001 in language
// ENG, with a few fields set so that a write of the whole record shows.
test_support::CompanyFixture settings_company();

// Two records byte for byte.
bool same_record(const records::CompanyRecord& a, const records::CompanyRecord& b);

// The keys n times, separated by blanks.
std::string keys_times(const std::string& keys, int n);

// Writes company 001, DAZEZID.ENG and SETUP.ENG into the directory.
void install_company(const test_support::TempDir& dir, const test_support::CompanyFixture& company);

class SettingsHarness {
 public:
  // keys: the script the editors read (its end throws ScriptUsedUp).
  explicit SettingsHarness(const std::string& keys, const test_support::CompanyFixture& company = settings_company());
  ~SettingsHarness();

  // Runs an editor until it returns (true) or the keys run out (false).
  template <typename Editor>
  bool run(Editor editor) {
    try {
      editor();
      return true;
    } catch (const ScriptUsedUp&) {
      return false;
    }
  }

  // The company record file as it stands, and as the record type.
  test_support::Bytes file_bytes() const;
  records::CompanyRecord file_record() const;
  // The record as the run started.
  const records::CompanyRecord& original() const { return original_; }
  const test_support::TempDir& dir() const { return dir_; }

  // Reopens the company record file read-only, so every write fails.
  void make_writes_fail();

  // Characters x1..x2 of screen row y (code page 850 bytes).
  static std::string row_text(int y, int x1 = 1, int x2 = 96);
  static int attribute(int x, int y);
  // The messages shown with show_message so far, trailing blanks removed.
  const std::vector<std::string>& messages() const { return *messages_; }
  // Every screen row while the script was read (one copy per key), to
  // check that something never appeared.
  const std::vector<std::string>& screens() const { return *screens_; }

 private:
  test_support::TempDir dir_;
  std::string previous_directory_;
  records::CompanyRecord original_{};
  std::shared_ptr<std::vector<std::string>> messages_ = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<std::string>> screens_ = std::make_shared<std::vector<std::string>>();
};

// The built program, run as "dazezid C: 001 ENG" (or other arguments).
struct DazezidResult {
  test_support::ProgramResult result;
  std::vector<test_support::Snapshot> shots;
  const test_support::Snapshot& last() const { return shots.back(); }
};
DazezidResult run_dazezid(const test_support::TempDir& dir, const std::string& keys,
                          const std::vector<std::string>& arguments = {"C:", "001", "ENG"}, bool attributes = false);

}  // namespace settings_test
