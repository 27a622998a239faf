// Runs the journal program's routines inside the test process: a company
// from a fixture is written to a temporary directory and opened as the
// program opens it at start (company record, text file, accounts file and
// index, journal file), with an in-memory key script and screen.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "records/journal_record.h"
#include "support/company_fixture.h"
#include "support/temp_dir.h"

namespace vosk_test {

struct ScriptUsedUp {};

class EngineHarness {
 public:
  // keys: the key script the routines read (its end throws ScriptUsedUp).
  explicit EngineHarness(const test_support::CompanyFixture& company, const std::string& keys = "");
  ~EngineHarness();

  // The files as they now stand.
  test_support::CompanyFixture load() const;
  const std::string& path() const { return dir_.path(); }

  // Characters x1..x2 of screen row y (code page 850 bytes).
  static std::string row_text(int y, int x1 = 1, int x2 = 96);
  static int attribute(int x, int y);

  // The messages shown with show_message so far: the text from (41, 25)
  // to the row's end during each pause, trailing blanks removed.
  const std::vector<std::string>& messages() const { return *messages_; }

 private:
  test_support::TempDir dir_;
  std::string previous_directory_;
  std::shared_ptr<std::vector<std::string>> messages_ = std::make_shared<std::vector<std::string>>();
};

// Sets the program state as the entry form leaves it for an entry: the
// entry, its date, its accounts and their slots.
void prepare_entry(const records::JournalRecord& entry);

}  // namespace vosk_test
