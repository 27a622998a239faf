/*
 * Builds each in-process test and runs the built program for the outside tests. The constructor
 * writes the fixture company and the shipped text files into a temporary directory and changes
 * into it. It then installs a scripted console whose end throws ScriptUsedUp, resets the ui
 * globals and the settings state, and opens DITTA.001 for update; the destructor closes it and
 * returns to the previous directory. NotingBackend wraps the script backend so that every key read
 * records the whole screen and every pause records the bottom-row message, which messages() and
 * screens() expose. The other helpers read the file back and compare records byte for byte.
 */
#include "settings/dazezid_profile.h"
#include "settings/settings_harness.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "app/message_texts.h"
#include "app/program_profile.h"
#include "console/console.h"
#include "console/screen.h"
#include "console/script_backend.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "settings/settings_state.h"
#include "support/record_fields.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace settings_test {
namespace {

// Shipped data files are looked up in the data folder under SUITE_SOURCE_DIR.
std::string shipped(const std::string& name) { return std::string(SUITE_SOURCE_DIR) + "/data/" + name; }

std::string whole_screen() {
  std::string text;
  // All 25 rows go into one string, each followed by a newline.
  for (int y = 1; y <= 25; ++y) text += SettingsHarness::row_text(y) + "\n";
  return text;
}

// The script backend, noting the message on the bottom row at each pause
// and the whole screen at each key read.
class NotingBackend : public console::Backend {
 public:
  NotingBackend(std::unique_ptr<console::Backend> inner, std::shared_ptr<std::vector<std::string>> messages,
                std::shared_ptr<std::vector<std::string>> screens)
      : inner_(std::move(inner)), messages_(std::move(messages)), screens_(std::move(screens)) {}
  int read_byte() override {
    // The screen is copied before the byte is handed over, so each copy shows the screen as it was
    // when that key was asked for.
    screens_->push_back(whole_screen());
    return inner_->read_byte();
  }
  bool key_available() override { return inner_->key_available(); }
  // The pause is not passed on, so the script never waits. Only columns 41 to 96 of row 25, where
  // messages show, are kept, without trailing blanks.
  void pause(int) override {
    std::string text = SettingsHarness::row_text(25, 41, 96);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    messages_->push_back(text);
  }

 private:
  std::unique_ptr<console::Backend> inner_;
  std::shared_ptr<std::vector<std::string>> messages_;
  std::shared_ptr<std::vector<std::string>> screens_;
};

}  // namespace

std::string record_not_written_message() { return text_line(140) + " DITTA.001: other failure"; }

std::string text_line(int n) {
  std::ifstream in(shipped("DAZEZID.ENG"));
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

test_support::CompanyFixture settings_company() {
  test_support::CompanyFixture company;
  auto& r = company.company;
  test_support::put_slot_text(r.address_lines[0], "Line one");
  test_support::put_slot_text(r.address_lines[1], "Firm Ltd");
  test_support::put_slot_text(r.address_lines[2], "Line three");
  test_support::put_slot_text(r.address_lines[3], "Town");
  test_support::put_slot_text(r.address_lines[4], "Line five");
  test_support::put_slot_text(r.login_password, "Secret7");
  test_support::put_slot_text(r.operations_password, "Oper9x");
  test_support::put_slot_text(r.access_text, "Access");
  test_support::put_slot_text(r.note_line, "Note");
  r.reserved_392[3] = 0x5A;  // reserved bytes carried by every write
  r.reserved_951[1] = 0xA5;
  return company;
}

bool same_record(const records::CompanyRecord& a, const records::CompanyRecord& b) {
  // Every byte of the struct is compared, reserved fields included.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Each copy is followed by a blank, so keys_times("<Enter>", 2) gives "<Enter> <Enter> " with a
// trailing blank.
std::string keys_times(const std::string& keys, int n) {
  std::string all;
  for (int i = 0; i < n; ++i) all += keys + " ";
  return all;
}

void install_company(const test_support::TempDir& dir, const test_support::CompanyFixture& company) {
  company.write(dir.path());
  test_support::write_file(dir.file("DAZEZID.ENG"), test_support::read_file(shipped("DAZEZID.ENG")));
  test_support::write_file(dir.file("SETUP.ENG"), test_support::read_file(shipped("SETUP.ENG")));
}

SettingsHarness::SettingsHarness(const std::string& keys, const test_support::CompanyFixture& company)
    : original_(company.company) {
  install_company(dir_, company);
  char cwd[4096];
  // If getcwd fails, the destructor changes to ".", which keeps the current directory.
  previous_directory_ = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
  if (::chdir(dir_.path().c_str()) != 0) throw std::runtime_error("chdir");

  app::use_program_profile(program_profiles::dazezid());
  // The memory script's end callback throws ScriptUsedUp, which run catches to return false.
  console::init_with_backend(
      "dazezid", std::make_unique<NotingBackend>(
                     console::make_memory_script_backend(keys, [] { throw ScriptUsedUp{}; }), messages_, screens_));
  console::reset_screen();
  // These globals outlive a test within one process, so each harness sets them afresh.
  ui::screen_width = 96;
  ui::screen_height = 25;
  ui::path_prefix = {};
  std::strcpy(ui::company_number.data(), "001");
  std::strcpy(ui::language_argument.data(), "ENG");
  ui::company_record = company.company;
  ui::message_table() = ui::MessageTable{};
  if (!app::load_message_table(shipped("DAZEZID.ENG"), 31, ui::message_table()))
    throw std::runtime_error("DAZEZID.ENG");

  // The settings state is replaced before the company file is opened in it, so no file handle from
  // an earlier harness remains.
  settings::state() = settings::SettingsState{};
  if (!settings::state().files.company.open("DITTA.001", "rb+")) throw std::runtime_error("DITTA.001");
}

SettingsHarness::~SettingsHarness() {
  // The tests read the file's bytes themselves.
  static_cast<void>(settings::state().files.company.close());
  // A failed return to the previous directory is ignored rather than thrown from a destructor.
  if (::chdir(previous_directory_.c_str()) != 0) {
  }
}

test_support::Bytes SettingsHarness::file_bytes() const { return test_support::read_file_bytes(dir_.file("DITTA.001")); }

records::CompanyRecord SettingsHarness::file_record() const {
  const auto bytes = file_bytes();
  // A file of any other size than the record type throws, so a truncated or grown file fails the
  // test instead of being read short.
  if (bytes.size() != sizeof(records::CompanyRecord)) throw std::runtime_error("DITTA.001 size");
  records::CompanyRecord record{};
  std::memcpy(&record, bytes.data(), sizeof record);
  return record;
}

void SettingsHarness::make_writes_fail() {
  auto& file = settings::state().files.company;
  // The same file object is reopened with "rb", so the editors' later writes fail on a read-only
  // stream.
  static_cast<void>(file.close());  // opened again read-only at once
  if (!file.open("DITTA.001", "rb")) throw std::runtime_error("DITTA.001 read-only");
}

// Both x1 and x2 are included, so row_text(8, 41, 47) returns seven characters.
std::string SettingsHarness::row_text(int y, int x1, int x2) {
  std::string out;
  for (int x = x1; x <= x2; ++x) out.push_back(static_cast<char>(console::cell_at(x, y).ch));
  return out;
}

int SettingsHarness::attribute(int x, int y) { return console::cell_at(x, y).attr; }

// The run takes a snapshot of the screen at every pause, and the snapshots are parsed into shots.
DazezidResult run_dazezid(const test_support::TempDir& dir, const std::string& keys,
                          const std::vector<std::string>& arguments, bool attributes) {
  test_support::ProgramRun run;
  run.program = "dazezid";
  run.arguments = arguments;
  run.directory = dir.path();
  run.keys = keys;
  run.attributes = attributes;
  run.snapshot_on_pause = true;
  DazezidResult out;
  out.result = test_support::run_program(run);
  out.shots = test_support::parse_snapshots(out.result.screens);
  return out;
}

}  // namespace settings_test
