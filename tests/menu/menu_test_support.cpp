/*
 * Builds installations in a temporary data directory, runs Taviro there with a key script, and
 * reads back what a run left behind. prepare_installation runs make_installation first, because
 * that creates the DITTA.DEF template; it then overwrites the menu texts, copies the outside
 * commands and can set colour display in the template. run_taviro and run_taviro_read_only both go
 * through test_support::run_program. count_events, screens_taken and messages_shown then pick the
 * event lines and snapshots out of the returned result.
 */
#include "menu/menu_test_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "console/company_hold.h"
#include "records/text_slot.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace menu_test {

int run_make_installation(const std::string& dir, const std::map<std::string, std::string>& environment) {
  test_support::ProgramRun run;
  run.program = "make_installation";
  // The sources directory and the target directory are the two arguments; only the exit status is
  // returned.
  run.arguments = {std::string(SUITE_SOURCE_DIR) + "/data/sources", dir};
  run.environment = environment;
  return test_support::run_program(run).exit_status;
}

void prepare_installation(const std::string& dir, bool display_chosen) {
  // A failed make_installation throws, so no test goes on with a half-made directory.
  if (run_make_installation(dir, {{"TAVIRO_OPERATIONS_PASSWORD", kOperationsPassword}}) != 0)
    throw std::runtime_error("make_installation failed");
  // Overwriting replaces any menu text file make_installation left, so every test starts from the
  // shipped TAVIRO.ENG.
  std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/data/TAVIRO.ENG", dir + "/TAVIRO.ENG",
                             std::filesystem::copy_options::overwrite_existing);
  install_outside_commands(dir);
  if (display_chosen) {
    // Reading, changing and writing back keeps all of the template's other fields as
    // make_installation wrote them.
    auto record = read_company_record(dir + "/DITTA.DEF");
    record.display_mode = records::DisplayMode::colour;
    record.colours = records::kDefaultColours;
    write_company_record(dir + "/DITTA.DEF", record);
  }
}

void install_outside_commands(const std::string& dir) {
  for (const char* name : {"format", "lharc", "edit"})
    std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/data/" + name, dir + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
}

test_support::CompanyFiles write_company(const std::string& dir, const std::string& password) {
  test_support::CompanyFixture company;
  test_support::put_slot_text(company.company.login_password, password);
  return company.write(dir);
}

std::string command_output(const std::string& command_line) {
  // Runs the line through the shell. A failed start gives "", the same as no output, and the exit
  // status is not looked at. fgets reads pieces of up to 255 characters, and joining them keeps
  // lines whole.
  std::FILE* pipe = ::popen(command_line.c_str(), "r");
  if (!pipe) return "";
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  ::pclose(pipe);
  return out;
}

std::string archive_names(const std::string& path) {
  // LC_ALL=C makes sort order by bytes, so the list compares the same under any locale.
  return command_output("tar -tzf '" + path + "' | LC_ALL=C sort");
}

test_support::ProgramResult run_taviro(const std::string& dir, const std::string& keys,
                                       const std::map<std::string, std::string>& environment, bool attributes) {
  test_support::ProgramRun run;
  run.program = "taviro";
  run.directory = dir;
  run.keys = keys;
  run.environment = environment;
  run.snapshot_on_pause = true;
  run.attributes = attributes;
  return test_support::run_program(run);
}

std::optional<test_support::ProgramResult> run_taviro_read_only(const std::string& dir, const std::string& keys,
                                                               bool with_lock_file) {
  // The lock file is made before the directory loses its write right, since it could not be
  // created after.
  if (with_lock_file && !std::filesystem::exists(dir + "/" + std::string(console::kCompanyLockFile)))
    test_support::write_file(dir + "/" + std::string(console::kCompanyLockFile), "");
  test_support::ProgramRun run;
  run.directory = dir;
  run.keys = keys;
  run.snapshot_on_pause = true;
  // The superuser ignores file permissions, so Taviro runs under setpriv with the capabilities
  // that override them removed from its bounding set. Without setpriv there is nothing to return,
  // and the caller skips the test.
  if (::geteuid() == 0) {
    if (!std::filesystem::exists("/usr/bin/setpriv")) return std::nullopt;
    run.program = "/usr/bin/setpriv";
    run.arguments = {"--bounding-set=-dac_override,-dac_read_search,-fowner", test_support::built_program("taviro")};
  } else {
    run.program = "taviro";
  }
  // Owner read and exec only: files can be read, but none can be created, renamed or removed. The
  // full right is given back after the run so the directory can be deleted.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  auto result = test_support::run_program(run);
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  return result;
}

std::string typed(const std::string& text) {
  std::string token = "\"";
  for (char c : text) {
    // Quotes and backslashes get a backslash; for example, a"b becomes "a\"b" followed by a space.
    if (c == '"' || c == '\\') token += '\\';
    token += c;
  }
  return token + "\" ";
}

std::string login_keys(const std::string& drive, const std::string& company, const std::string& user,
                       const std::string& password) {
  std::string keys;
  // An empty field adds Enter alone; for example, ("", "001", "anna", "pw") gives <Enter> "001"
  // <Enter> "anna" <Enter> "pw" <Enter>.
  for (const auto* field : {&drive, &company, &user, &password}) {
    if (!field->empty()) keys += typed(*field);
    keys += "<Enter> ";
  }
  return keys;
}

records::CompanyRecord read_company_record(const std::string& path) {
  const auto bytes = test_support::read_file_bytes(path);
  // A file shorter than the record throws, and bytes beyond the record are ignored.
  if (bytes.size() < sizeof(records::CompanyRecord)) throw std::runtime_error("short company record " + path);
  records::CompanyRecord record{};
  std::memcpy(&record, bytes.data(), sizeof record);
  return record;
}

void write_company_record(const std::string& path, const records::CompanyRecord& record) {
  // Writes the record's bytes as they lie in memory, the same layout read_company_record copies
  // back.
  test_support::write_file_bytes(path, &record, sizeof record);
}

int count_events(const std::string& events, const std::string& what) {
  std::istringstream in(events);
  int count = 0;
  for (std::string line; std::getline(in, line);)
    if (line == what) ++count;
  return count;
}

std::vector<test_support::Snapshot> screens_taken(const test_support::ProgramResult& result) {
  std::vector<test_support::Snapshot> out;
  for (auto& shot : test_support::parse_snapshots(result.screens))
    if (shot.reason == "screen") out.push_back(std::move(shot));
  return out;
}

std::string messages_shown(const test_support::ProgramResult& result) {
  std::string out;
  for (const auto& shot : test_support::parse_snapshots(result.screens)) {
    if (shot.reason != "pause") continue;
    // Takes row 25 from column 41 to 96 and strips trailing blanks. Pauses that show nothing there
    // add no line.
    std::string text = shot.text(25, 41, 96);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty()) out += text + "\n";
  }
  return out;
}

}  // namespace menu_test
