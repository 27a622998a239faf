// The menu program's write paths with failing file calls: a company made
// from the template at login, and an old company brought up to date at its
// login (its record raised, its accounts and journal converted); and the
// order of the upgrade's file calls, as the platform layer traces them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "io_failures/failure_runs.h"
#include "io_failures/io_trace.h"
#include "menu/menu_test_support.h"
#include "records/packed_date.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

namespace fs = std::filesystem;
using test_support::Bytes;

// The files of a prepared installation, prepared once and copied into each
// data directory.
void copy_installation(const std::string& directory) {
  static test_support::TempDir* prepared = nullptr;
  static std::once_flag made;
  std::call_once(made, [] {
    prepared = new test_support::TempDir;
    menu_test::prepare_installation(prepared->path());
  });
  fs::copy(prepared->path(), directory, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

const std::vector<std::string> kCompanyFiles = {"DITTA.001", "MASDAT.001", "VOSKNA.001", "TASSE.001"};

WritePath taviro_path(const std::string& name, const std::string& keys) {
  WritePath path;
  path.name = name;
  path.program = "taviro";
  path.arguments = {};
  path.keys = keys;
  path.files = kCompanyFiles;
  path.leaves_no_other_file = true;
  // The VAT table is made at a login; one that cannot be made ends the
  // program with its message, and the next login makes it.
  path.may_stay_as_before = {"TASSE.001"};
  return path;
}

template <typename T>
void put(Bytes& bytes, std::size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

void put_text(Bytes& bytes, std::size_t offset, const std::string& text) {
  std::memcpy(bytes.data() + offset, text.c_str(), text.size() + 1);
}

// Company 001 as an old version left it: its record at version 4 with the
// login password "pw", accounts in 128-byte and journal in 96-byte records
// (two accounts, two entries between them).
void write_old_company(const std::string& directory) {
  Bytes record = test_support::read_file_bytes(directory + "/DITTA.DEF");
  put_text(record, 224, "pw");
  record[869] = 4;
  record[945] = 1;
  test_support::write_file_bytes(directory + "/DITTA.001", record);

  Bytes accounts(3 * 128, 0);
  put<std::int16_t>(accounts, 106, 2);  // account count
  const char* numbers[] = {"1020", "2040"};
  for (std::size_t i = 1; i <= 2; ++i) {
    const std::size_t o = 128 * i;
    std::memcpy(accounts.data() + o, numbers[i - 1], std::strlen(numbers[i - 1]));
    put<std::int32_t>(accounts, o + 24, 1);
    put<std::int32_t>(accounts, o + 28, 2);
    put<double>(accounts, o + 32 + 8 * (i - 1), 31.5);
    put_text(accounts, o + 72, "Account " + std::to_string(i));
  }
  test_support::write_file_bytes(directory + "/MASDAT.001", accounts);

  Bytes journal(3 * 96, 0);
  put<std::int32_t>(journal, 4, 2);  // last index
  for (std::size_t i = 1; i <= 2; ++i) {
    const std::size_t o = 96 * i;
    put<std::uint32_t>(journal, o, records::pack_date(static_cast<int>(i), 4, 2021));
    put<std::int32_t>(journal, o + 4, 1020);
    put<std::int32_t>(journal, o + 8, 2040);
    put<std::int32_t>(journal, o + 12, static_cast<std::int32_t>(500 + i));
    for (std::size_t k = 0; k < 3; ++k) put<double>(journal, o + 32 + 8 * k, 10.5 * static_cast<double>(i));
    put_text(journal, o + 56, "Entry " + std::to_string(i));
  }
  test_support::write_file_bytes(directory + "/VOSKNA.001", journal);
}

TEST(MenuFailingDisk, CompanyCreation) {
  const std::string login = menu_test::login_keys("", "001", "anna", "pw");
  WritePath path = taviro_path("taviro company creation", login + "\"Y\" " + login + "\"0\" <Enter>");
  path.prepare = [](const std::string& directory) {
    copy_installation(directory);
    return std::map<std::string, std::string>{};
  };
  check_write_path(path);
}

TEST(MenuFailingDisk, OldCompanyBroughtUpToDate) {
  WritePath path =
      taviro_path("taviro upgrade", menu_test::login_keys("", "001", "anna", "pw") + "\"0\" <Enter>");
  path.prepare = [](const std::string& directory) {
    copy_installation(directory);
    write_old_company(directory);
    return std::map<std::string, std::string>{};
  };
  check_write_path(path);
}

// The new accounts and journal reach the disk before they take the old
// files' names; the directory with the new names before the company record
// says version 5; the record before the old files go.
TEST(MenuSyncOrder, OldCompanyBroughtUpToDate) {
  test_support::TempDir dir;
  copy_installation(dir.path());
  write_old_company(dir.path());
  test_support::ProgramRun run;
  run.program = "taviro";
  run.directory = dir.path();
  run.keys = menu_test::login_keys("", "001", "anna", "pw") + "\"0\" <Enter>";
  run.environment["TAVIRO_TRACE_IO"] = "1";
  const auto result = test_support::run_program(run);
  ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
  ASSERT_EQ(test_support::read_file_bytes(dir.file("DITTA.001"))[869], 5) << "the record raised to version 5";

  const std::vector<TracedEvent> events = traced_events(result.events);
  ASSERT_TRUE(renamed_to(events, "MASDAT.001") && renamed_to(events, "VOSKNA.001"))
      << "the converted files renamed into place (a run that traces its file calls)";
  std::vector<std::string> findings = replacement_findings(events);
  for (std::size_t i = 0; i < events.size(); ++i) {
    const TracedEvent& e = events[i];
    if (is_call(e, "remove") && (e.path == "MASOLD.001" || e.path == "GIOOLD.001")) {
      if (written_unsynced(events, "DITTA.001", i))
        findings.push_back("DITTA.001 not synced after its last write before the old files are removed");
      break;
    }
  }
  for (const auto& finding : findings) ADD_FAILURE() << finding;
}

// A company made at login: its record, accounts and journal files each
// reach the disk after their record is written, and the directory with
// their names after them, before the login goes on (the pause after the
// creation, or any key read). The VAT table made at the next login is
// replaced through a synced temporary like every replacement.
TEST(MenuSyncOrder, CompanyCreation) {
  test_support::TempDir dir;
  copy_installation(dir.path());
  const std::string login = menu_test::login_keys("", "001", "anna", "pw");
  test_support::ProgramRun run;
  run.program = "taviro";
  run.directory = dir.path();
  run.keys = login + "\"Y\" " + login + "\"0\" <Enter>";
  run.environment["TAVIRO_TRACE_IO"] = "1";
  const auto result = test_support::run_program(run);
  ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
  ASSERT_TRUE(fs::exists(dir.file("VOSKNA.001")) && fs::exists(dir.file("TASSE.001"))) << "the company made";

  const std::vector<TracedEvent> events = traced_events(result.events);
  std::vector<std::string> findings = replacement_findings(events);
  // The events from the first call on the journal file (the last of the
  // three) to the first thing after the creation that relies on it.
  const auto is_journal = [](const TracedEvent& e) { return e.what == "io" && e.path == "VOSKNA.001"; };
  const auto first = std::find_if(events.begin(), events.end(), is_journal);
  ASSERT_NE(first, events.end()) << result.events;
  const auto relied_on = std::find_if(first, events.end(), [](const TracedEvent& e) {
    return e.what == "pause" || e.what == "key" || e.what == "bell";
  });
  const auto directory_synced = std::find_if(first, relied_on, [](const TracedEvent& e) {
    return is_call(e, "sync") && (e.path == "./" || e.path == ".");
  });
  if (directory_synced == relied_on) findings.push_back("the directory is not synced before the login goes on");
  const std::size_t at = static_cast<std::size_t>(directory_synced - events.begin());
  for (const char* name : {"DITTA.001", "MASDAT.001", "VOSKNA.001"}) {
    const bool synced = std::any_of(events.begin(), directory_synced,
                                    [&](const TracedEvent& e) { return is_call(e, "sync") && e.path == name; });
    if (!synced || written_unsynced(events, name, at))
      findings.push_back(std::string(name) + " not synced after its record before the directory");
  }
  for (const auto& finding : findings) ADD_FAILURE() << finding << "\n" << result.events;
}

}  // namespace
}  // namespace io_failures
