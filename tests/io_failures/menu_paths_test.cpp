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
#include "io_failures/write_paths.h"
#include "menu/menu_test_support.h"
#include "records/packed_date.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

namespace fs = std::filesystem;
using test_support::Bytes;

TEST(MenuFailingDisk, CompanyCreation) { check_write_path(company_creation_path()); }

TEST(MenuFailingDisk, OldCompanyBroughtUpToDate) { check_write_path(upgrade_path()); }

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
