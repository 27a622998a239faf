// The journal program's printed journal list with each read failing.
#include <gtest/gtest.h>

#include "io_failures/read_runs.h"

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

}  // namespace
}  // namespace io_failures
