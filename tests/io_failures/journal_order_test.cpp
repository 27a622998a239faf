// The order of the journal program's file calls where it replaces a file:
// the VAT table changed in the entry form reaches the disk before it takes
// the table's name, and the rename before anything relies on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io_failures/io_trace.h"
#include "io_failures/standard_company.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

TEST(JournalSyncOrder, VatTableEditor) {
  test_support::TempDir dir;
  static_cast<void>(company_path("vosk VAT table", "vosk", "").prepare(dir.path()));
  // The form from its date to the VAT-code field, whose Down opens the
  // table: code 2 set to 10 %, then Esc out of the table, form and loop.
  const std::string keys =
      "\"1\" \"3\" <Enter> \"2\" <Enter> \"2024\" <Enter> \"1000\" <Enter> \"3200\" <Enter> \"22\" <Enter> <Down> "
      "<Down> <Enter> \"10\" <Enter> \"Reduced\" <Enter> \"1200\" <Enter> \"2200\" <Enter> <Esc> <Esc> <Esc> \"0\"";
  test_support::ProgramRun run = test_support::company_program_run("vosk", dir.path(), keys);
  run.environment["TAVIRO_TRACE_IO"] = "1";
  const auto result = test_support::run_program(run);
  ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
  const std::vector<TracedEvent> events = traced_events(result.events);
  ASSERT_TRUE(renamed_to(events, "TASSE.001")) << result.events;
  EXPECT_EQ(replacement_findings(events), std::vector<std::string>{}) << result.events;
}

}  // namespace
}  // namespace io_failures
