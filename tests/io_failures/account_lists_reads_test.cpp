// The lists of accounts with each read failing in turn: the chart of
// accounts' list printed and on the screen, and the closing's list of
// result accounts with the year's result it works out. A list must never
// show or print part of the chart in silence: the output is the one of the
// run without a failure, or a message came after the failure (and a
// printout ends with the incomplete line).
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "io_failures/failure_runs.h"
#include "io_failures/read_runs.h"
#include "io_failures/standard_company.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

// No list of these companies needs nearly as many reads.
constexpr long kMostReads = 2000;

RunView run_screen_path(const ReadPath& path, const std::string& fail_io) {
  test_support::TempDir dir;
  test_support::ProgramRun run;
  run.program = path.program;
  run.arguments = path.arguments;
  run.directory = dir.path();
  run.keys = path.keys;
  run.environment = path.prepare(dir.path());
  run.snapshot_on_pause = true;
  run.snapshot_on_bell = true;
  run.timeout_seconds = 60;
  if (!fail_io.empty()) run.environment["TAVIRO_FAIL_IO"] = fail_io;
  RunView view;
  view.result = test_support::run_program(run);
  view.shots = test_support::parse_snapshots(view.result.screens);
  return view;
}

// The screens the keys asked for (<Screen>), row by row.
std::vector<std::vector<std::string>> asked_screens(const RunView& view) {
  std::vector<std::vector<std::string>> screens;
  for (const auto& shot : test_support::screen_snapshots(view.result)) screens.push_back(shot.rows);
  return screens;
}

// A list on the screen: each read failed in turn, the screens the keys ask
// for are those of the run without a failure, or a message came after it.
void check_screen_reads(const ReadPath& path) {
  const RunView clean = run_screen_path(path, "");
  ASSERT_EQ(clean.result.exit_status, 0) << path.name << "\n" << clean.result.stderr_text;
  const auto clean_screens = asked_screens(clean);
  ASSERT_FALSE(clean_screens.empty()) << path.name << ": the keys ask for no screen";
  long failed = 0, equal = 0, told = 0;
  for (long n = 1; n <= kMostReads; ++n) {
    const RunView run = run_screen_path(path, "read:" + std::to_string(n));
    const FailureSeen seen = failure_seen(run, "read", n);
    if (!seen.reached) break;
    ++failed;
    const std::string label = path.name + ", read:" + std::to_string(n);
    EXPECT_FALSE(run.result.hung) << label << ": the program hung";
    EXPECT_TRUE(ended_by_itself(run.result.exit_status)) << label << ": ended with " << run.result.exit_status;
    EXPECT_TRUE(run.result.stderr_text.find("Sanitizer") == std::string::npos &&
                run.result.stderr_text.find("runtime error") == std::string::npos)
        << label << ":\n"
        << run.result.stderr_text;
    if (asked_screens(run) == clean_screens) {
      ++equal;
      continue;
    }
    ++told;
    EXPECT_TRUE(seen.message_after) << label << ": the screen differs and no message came after the failure";
  }
  EXPECT_GT(failed, 0) << path.name << ": no read was failed";
  std::cout << "[read-fail] " << path.name << ": " << failed << " reads failed, " << equal << " runs showed the same, "
            << told << " stopped with a message" << std::endl;
}

std::map<std::string, std::string> standard_company_for(const std::string& directory, const char* text_file) {
  write_standard_company(directory);
  install_text(directory, text_file);
  return {};
}

ReadPath path_of(const std::string& name, const std::string& program, const std::string& keys,
                 std::function<std::map<std::string, std::string>(const std::string&)> prepare) {
  ReadPath path;
  path.name = name;
  path.program = program;
  path.prepare = std::move(prepare);
  path.keys = keys;
  return path;
}

// Items 4 and 5 of the chart of accounts with every row and the totals.
const std::string kListKeys = "\"Y\" \"Y\" \"Y\" <Enter> <Enter> ";

TEST(ListReadFailures, ChartOfAccountsPrinted) {
  check_read_path(path_of("voridi account list printed", "voridi", "\"5\" " + kListKeys + "\"0\"",
                          write_generated_company));
}

TEST(ListReadFailures, ChartOfAccountsOnTheScreen) {
  check_screen_reads(path_of("voridi account list on the screen", "voridi",
                             "\"4\" " + kListKeys + "<Screen> \"0\"", [](const std::string& directory) {
                               return standard_company_for(directory, "VORIDI.ENG");
                             }));
}

// The closing dialog up to its list of result accounts, walked through,
// and left in the account field: the result is worked out from the
// balance-sheet accounts and the list shows their rows.
TEST(ListReadFailures, ClosingResultAndResultAccountList) {
  const std::string dialog = "\"1\" \"C\" <Enter> \"002\" <Enter> \"31\" <Enter> \"12\" <Enter> \"2024\" <Enter> ";
  check_screen_reads(path_of("darvik result account list", "darvik",
                             dialog + "<Screen> <Down> <PgDn> <Screen> <End> <Up> <Home> <Screen> <Esc> <Esc> \"0\"",
                             write_generated_company));
}

}  // namespace
}  // namespace io_failures
