/*
 * Builds an environment in which the journal routines run inside the test process. The constructor
 * writes the fixture company to a temporary directory and changes into it. It installs the program
 * profile and a scripted console whose backend records the bottom-row message at each pause, loads
 * the message texts, opens the three company files, and reads their headers and the account index
 * into the global journal::vosk. Tests then call routines directly, read the screen through
 * row_text and attribute, and reload the files with load. The destructor closes the files and
 * returns to the previous directory. prepare_entry fills the same global state for one entry.
 */
#include "journal/engine_harness.h"

#include <unistd.h>

#include <stdexcept>

#include "app/message_texts.h"
#include "app/program_profile.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/screen.h"
#include "console/script_backend.h"
#include "journal/vosk_profile.h"
#include "journal/vosk_state.h"
#include "records/account_index.h"
#include "records/company_files.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace vosk_test {

namespace {

// The script backend, with every pause noting the message on the bottom row.
class NotingBackend : public console::Backend {
 public:
  NotingBackend(std::unique_ptr<console::Backend> inner, std::shared_ptr<std::vector<std::string>> messages)
      : inner_(std::move(inner)), messages_(std::move(messages)) {}
  int read_byte() override { return inner_->read_byte(); }
  bool key_available() override { return inner_->key_available(); }
  // The pause length is ignored and the call is not passed on to the inner backend, so nothing
  // waits; each pause only appends columns 41 to 96 of row 25, with trailing blanks removed.
  void pause(int) override {
    std::string text = EngineHarness::row_text(25, 41, 96);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    messages_->push_back(text);
  }

 private:
  std::unique_ptr<console::Backend> inner_;
  // Shared with the harness, so messages() stays readable while the console owns this backend.
  std::shared_ptr<std::vector<std::string>> messages_;
};

}  // namespace

EngineHarness::EngineHarness(const test_support::CompanyFixture& company, const std::string& keys) {
  company.write(dir_.path());
  char cwd[4096];
  // If getcwd fails, "." is kept, so the destructor's chdir still has a target.
  previous_directory_ = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
  // The company files below are opened by bare names, so this change of directory must come first.
  if (::chdir(dir_.path().c_str()) != 0) throw std::runtime_error("chdir");

  app::use_program_profile(program_profiles::vosk());
  console::init_with_backend(
      "vosk", std::make_unique<NotingBackend>(
                  console::make_memory_script_backend(keys, [] { throw ScriptUsedUp{}; }), messages_));
  console::reset_screen();
  // 96 columns and 25 rows match row_text's default range and the message row that NotingBackend
  // reads.
  ui::screen_width = 96;
  ui::screen_height = 25;
  ui::company_record = company.company;
  ui::message_table() = ui::MessageTable{};
  if (!app::load_message_table(std::string(SUITE_SOURCE_DIR) + "/data/VOSK.ENG", 38, ui::message_table()))
    throw std::runtime_error("VOSK.ENG");

  // journal::vosk is a global shared by every test in the process, so each harness starts it
  // afresh.
  journal::vosk = journal::VoskState{};
  auto& files = journal::vosk.files;
  files.vat_table = company.vat_table;
  if (!files.company.open("DITTA.001", "rb+") || !files.accounts.open("MASDAT.001", "rb+") ||
      !files.journal.open("VOSKNA.001", "rb+"))
    throw std::runtime_error("company files");
  if (!records::read_record(files.accounts, files.account_header, 0) ||
      !records::read_record(files.journal, files.journal_header, 0) ||
      !records::build_account_index(app::account_index, files.accounts, files.account_header.account_count, true))
    throw std::runtime_error("company headers");
  // The next entry number is one past the journal's last index, so a journal holding 3 entries
  // gets 4.
  journal::vosk.next_entry_number = files.journal_header.last_index + 1;
  journal::vosk.archive_state_at_start = static_cast<int>(files.journal_header.archive_state);
}

EngineHarness::~EngineHarness() {
  auto& files = journal::vosk.files;
  // The files of a test's temporary company: what a close fails to keep
  // is of no interest once the test is over.
  static_cast<void>(files.company.close());
  static_cast<void>(files.accounts.close());
  static_cast<void>(files.journal.close());
  if (::chdir(previous_directory_.c_str()) != 0) {
  }
}

test_support::CompanyFixture EngineHarness::load() const { return test_support::load_company(dir_.path(), "001"); }

// Both ends are inclusive, so row_text(25, 41, 96) returns 56 characters.
std::string EngineHarness::row_text(int y, int x1, int x2) {
  std::string out;
  for (int x = x1; x <= x2; ++x) out.push_back(static_cast<char>(console::cell_at(x, y).ch));
  return out;
}

int EngineHarness::attribute(int x, int y) { return console::cell_at(x, y).attr; }

void prepare_entry(const records::JournalRecord& entry) {
  journal::VoskState& vosk = journal::vosk;
  vosk.current_entry = entry;
  vosk.working_date = entry.entry_date;
  vosk.entry_debit_number = entry.debit_account;
  vosk.entry_credit_number = entry.credit_account;
  // An account number of 0 marks an empty side and gets slot 0 without an index lookup.
  auto slot_of = [](std::int32_t account) {
    return account == 0 ? 0 : records::find_account_slot(app::account_index, account);
  };
  vosk.debit_slot = slot_of(entry.debit_account);
  vosk.credit_slot = slot_of(entry.credit_account);
}

}  // namespace vosk_test
