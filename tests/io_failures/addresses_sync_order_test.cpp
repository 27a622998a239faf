// The address tool's file calls as the platform layer traces them: the
// address and info files of the reminder program each reach the disk
// under a working name before they take their names, and the directory
// reaches the disk before the tool goes on or ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "io_failures/io_trace.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

TEST(AddressesSyncOrder, BothFilesReplacedThroughSyncedTemporaries) {
  for (const bool replacing : {false, true}) {
    test_support::TempDir dir;
    if (replacing) {
      test_support::write_file(dir.file("INDIR.DAT"), "old addresses");
      test_support::write_file(dir.file("INFO.DAT"), "old infos");
    }
    test_support::write_file(dir.file("addresses.txt"),
                             "4010;Anna Berg;Mill Lane 4;3011 Bern;;;;;;;;0;1;2;0;Customer since 2019\n"
                             "4020;Hill & Sons Ltd;Station Road 12;6900 Lugano;;;;;;;;1;2;2;3;By standing order\n");
    test_support::ProgramRun run;
    run.program = "make_addresses";
    run.arguments = {dir.file("addresses.txt"), dir.path()};
    run.environment["TAVIRO_TRACE_IO"] = "1";
    const auto result = test_support::run_program(run);
    ASSERT_EQ(result.exit_status, 0) << result.stderr_text;

    const std::vector<TracedEvent> events = traced_events(result.events);
    EXPECT_TRUE(renamed_to(events, dir.file("INDIR.DAT"))) << replacing << "\n" << result.events;
    EXPECT_TRUE(renamed_to(events, dir.file("INFO.DAT"))) << replacing << "\n" << result.events;
    for (const auto& finding : replacement_findings(events)) ADD_FAILURE() << replacing << ": " << finding;
  }
}

// When the info file cannot be made on a first source, the new address
// file is removed again, and that removal reaches the disk with a sync of
// the directory before the tool ends.
TEST(AddressesSyncOrder, ANewAddressFileRemovedAfterAFailureIsSyncedAway) {
  test_support::TempDir dir;
  test_support::write_file(dir.file("addresses.txt"), "4010;Anna Berg;Mill Lane 4;3011 Bern;;;;;;;;0;1;2;0;Info\n");
  test_support::ProgramRun run;
  run.program = "make_addresses";
  run.arguments = {dir.file("addresses.txt"), dir.path()};
  run.environment["TAVIRO_TRACE_IO"] = "1";
  run.environment["TAVIRO_FAIL_IO"] = "sync:3";  // the new info file's
  const auto result = test_support::run_program(run);
  ASSERT_EQ(result.exit_status, 1) << result.stderr_text;

  const std::vector<TracedEvent> events = traced_events(result.events);
  const auto removed = std::find_if(events.begin(), events.end(), [&](const TracedEvent& e) {
    return is_call(e, "remove") && e.path == dir.file("INDIR.DAT");
  });
  ASSERT_NE(removed, events.end()) << result.events;
  EXPECT_TRUE(std::any_of(removed, events.end(),
                          [&](const TracedEvent& e) { return is_call(e, "sync") && e.path == dir.path() + "/"; }))
      << "the removal not put on the disk\n"
      << result.events;
  for (const auto& finding : replacement_findings(events)) ADD_FAILURE() << finding;
}

}  // namespace
}  // namespace io_failures
