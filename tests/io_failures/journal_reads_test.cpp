// The journal program's lists with each read failing: the printed journal
// list, and the lists that only show on the screen (the journal list, the
// browser).
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "io_failures/failure_runs.h"
#include "io_failures/read_runs.h"
#include "io_failures/standard_company.h"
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

// The journal program on a company the path lays out.
struct ScreenPath {
  std::string name;
  std::function<std::map<std::string, std::string>(const std::string& directory)> prepare = write_generated_company;
  std::string keys;
};

void run_screen_path(const ScreenPath& path, const std::string& fail_io, ScreenRun& out) {
  test_support::ProgramRun run;
  run.program = "vosk";
  run.arguments = {"C:", "001", "ENG"};
  run.directory = out.dir.path();
  run.keys = path.keys;
  run.environment = path.prepare(out.dir.path());
  run.snapshot_on_pause = true;
  run.snapshot_on_bell = true;
  run.timeout_seconds = 60;
  if (!fail_io.empty()) run.environment["TAVIRO_FAIL_IO"] = fail_io;
  out.view.result = test_support::run_program(run);
  out.view.shots = test_support::parse_snapshots(out.view.result.screens);
  for (const auto& shot : test_support::screen_snapshots(out.view.result)) out.screens.push_back(shot.rows);
}

// Returns the run without a failure, for checks of what it shows.
std::unique_ptr<ScreenRun> check_screen_path(const ScreenPath& path) {
  const std::string& name = path.name;
  auto clean = std::make_unique<ScreenRun>();
  run_screen_path(path, "", *clean);
  EXPECT_EQ(clean->view.result.exit_status, 0) << name << "\n" << clean->view.result.stderr_text;
  EXPECT_FALSE(clean->screens.empty()) << name;
  long failed = 0, same = 0;
  for (long n = 1;; ++n) {
    ScreenRun run;
    run_screen_path(path, "read:" + std::to_string(n), run);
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
  const auto clean = check_screen_path(
      {.name = "vosk journal list on the screen",
       .keys = "\"4\" \"N\" <Enter> <Enter> \"1000\" <Enter> <Enter> \"142\" <Enter> <Enter> <Enter> <Enter> "
               "<Enter> <Enter> <Enter> <Enter> <Enter> <Screen> \"0\""});
  ASSERT_EQ(clean->screens.size(), 1u);
  EXPECT_NE(clean->screens[0][4].find("Entry 142"), std::string::npos);
  EXPECT_NE(clean->screens[0][20].find("7'861'433.76"), std::string::npos) << "the debit sum of account 1000";
}

TEST(ScreenReadFailures, Browser) {
  // The twelve entries up to 150, then a page back and a page forward.
  const auto clean = check_screen_path(
      {.name = "vosk browser", .keys = "\"2\" \"150\" <Enter> <Screen> <PgUp> <Screen> <PgDn> <Screen> <Esc> \"0\""});
  ASSERT_EQ(clean->screens.size(), 3u);
  for (const auto& [screen, first] : {std::pair{0, 139}, std::pair{1, 127}, std::pair{2, 139}})
    for (int row = 0; row < 12; ++row)
      EXPECT_NE(clean->screens[static_cast<std::size_t>(screen)][static_cast<std::size_t>(4 + row)].find(
                    "Entry " + std::to_string(first + row) + " "),
                std::string::npos)
          << screen << " " << row;
}

TEST(ScreenReadFailures, AccountSearch) {
  // The whole chart from the debit account's field: the first fourteen
  // accounts, then a page further.
  const auto clean = check_screen_path(
      {.name = "vosk account search",
       .keys = "\"1\" \"3\" <Enter> \"2\" <Enter> \"2024\" <Enter> <Down> <Enter> <Enter> <Screen> <PgDn> <Screen> "
               "<Esc> <Esc> \"0\""});
  ASSERT_EQ(clean->screens.size(), 2u);
  EXPECT_NE(clean->screens[0][5].find("1000 "), std::string::npos) << "the first account";
}

TEST(ScreenReadFailures, OpenItems) {
  // Crediting the customer lists its open items; the cursor goes up one.
  const auto clean = check_screen_path(
      {.name = "vosk open items",
       .prepare = company_path("vosk open items", "vosk", "").prepare,
       .keys = "\"1\" \"3\" <Enter> \"2\" <Enter> \"2024\" <Enter> \"1100\" <Enter> \"1300\" <Enter> <Screen> <Up> "
               "<Screen> <Esc> <Esc> \"0\""});
  ASSERT_EQ(clean->screens.size(), 2u);
  EXPECT_NE(clean->screens[0][4].find("Invoice 17"), std::string::npos);
  EXPECT_NE(clean->screens[0][5].find("Part payment 17"), std::string::npos);
}

}  // namespace
}  // namespace io_failures
