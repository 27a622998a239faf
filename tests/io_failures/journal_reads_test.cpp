// The journal program's lists with each read failing: the printed journal
// list, and the lists that only show on the screen (the journal list, the
// browser).
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "io_failures/failure_runs.h"
#include "io_failures/read_runs.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

ReadPath journal_report(const std::string& script) {
  ReadPath path;
  path.name = "vosk " + script;
  path.program = "vosk";
  path.prepare = write_generated_company;
  path.keys = report_script(script) + " \"0\"";
  return path;
}

TEST(ReportReadFailures, JournalList) { check_read_path(journal_report("journal_list")); }

TEST(ReportReadFailures, JournalListDetailed) { check_read_path(journal_report("journal_list_detailed")); }

// A list on the screen leaves no file to compare: the screens the keys ask
// for (<Screen>) take its place. Each run with a failed read shows exactly
// the screens of the run without one, or a message came after the failure.
struct ScreenRun {
  test_support::TempDir dir;
  RunView view;
  std::vector<std::vector<std::string>> screens;
};

void run_screen_path(const std::string& keys, const std::string& fail_io, ScreenRun& out) {
  test_support::ProgramRun run;
  run.program = "vosk";
  run.arguments = {"C:", "001", "ENG"};
  run.directory = out.dir.path();
  run.keys = keys;
  run.environment = write_generated_company(out.dir.path());
  run.snapshot_on_pause = true;
  run.snapshot_on_bell = true;
  run.timeout_seconds = 60;
  if (!fail_io.empty()) run.environment["TAVIRO_FAIL_IO"] = fail_io;
  out.view.result = test_support::run_program(run);
  out.view.shots = test_support::parse_snapshots(out.view.result.screens);
  for (const auto& shot : test_support::screen_snapshots(out.view.result)) out.screens.push_back(shot.rows);
}

// Returns the run without a failure, for checks of what it shows.
std::unique_ptr<ScreenRun> check_screen_path(const std::string& name, const std::string& keys) {
  auto clean = std::make_unique<ScreenRun>();
  run_screen_path(keys, "", *clean);
  EXPECT_EQ(clean->view.result.exit_status, 0) << name << "\n" << clean->view.result.stderr_text;
  EXPECT_FALSE(clean->screens.empty()) << name;
  long failed = 0, same = 0;
  for (long n = 1;; ++n) {
    ScreenRun run;
    run_screen_path(keys, "read:" + std::to_string(n), run);
    const FailureSeen seen = failure_seen(run.view, "read", n);
    if (!seen.reached) break;
    ++failed;
    const std::string label = name + ", read:" + std::to_string(n);
    EXPECT_FALSE(run.view.result.hung) << label;
    EXPECT_TRUE(ended_by_itself(run.view.result.exit_status)) << label << ": " << run.view.result.exit_status;
    EXPECT_EQ(run.view.result.stderr_text.find("runtime error"), std::string::npos) << label;
    EXPECT_EQ(run.view.result.stderr_text.find("Sanitizer"), std::string::npos) << label;
    if (run.screens == clean->screens) {
      ++same;
      continue;
    }
    EXPECT_TRUE(seen.message_after) << label << ": the screen differs and no message came after the failure";
  }
  EXPECT_GT(failed, 0) << name;
  std::cout << "[read-fail] " << name << ": " << failed << " reads failed, " << same << " runs showed the same"
            << std::endl;
  return clean;
}

TEST(ScreenReadFailures, JournalListOnTheScreen) {
  // The entries debited to the busy account 1000 with document number
  // 142: the list reads the whole journal for the account's sum, which
  // the summary shows under the one entry it lists.
  const auto clean = check_screen_path("vosk journal list on the screen",
                                       "\"4\" \"N\" <Enter> <Enter> \"1000\" <Enter> <Enter> \"142\" <Enter> "
                                       "<Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Screen> \"0\"");
  ASSERT_EQ(clean->screens.size(), 1u);
  EXPECT_NE(clean->screens[0][4].find("Entry 142"), std::string::npos);
  EXPECT_NE(clean->screens[0][20].find("7'861'433.76"), std::string::npos) << "the debit sum of account 1000";
}

TEST(ScreenReadFailures, Browser) {
  // The twelve entries up to 150, then a page back and a page forward.
  const auto clean = check_screen_path("vosk browser", "\"2\" \"150\" <Enter> <Screen> <PgUp> <Screen> <PgDn> "
                                                       "<Screen> <Esc> \"0\"");
  ASSERT_EQ(clean->screens.size(), 3u);
  for (const auto& [screen, first] : {std::pair{0, 139}, std::pair{1, 127}, std::pair{2, 139}})
    for (int row = 0; row < 12; ++row)
      EXPECT_NE(clean->screens[static_cast<std::size_t>(screen)][static_cast<std::size_t>(4 + row)].find(
                    "Entry " + std::to_string(first + row) + " "),
                std::string::npos)
          << screen << " " << row;
}

}  // namespace
}  // namespace io_failures
