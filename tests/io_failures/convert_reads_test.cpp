// The export with each read failing: the exchange file is whole or says
// it is incomplete, or the message says it could not be written.
#include <gtest/gtest.h>

#include "io_failures/read_runs.h"
#include "support/shipped_texts.h"

namespace io_failures {
namespace {

ReadPath export_path() {
  ReadPath path;
  path.name = "convert export";
  path.program = "convert";
  path.prepare = write_generated_company;
  path.keys = report_script("export") + " \"0\"";
  path.outputs = {"exchange.txt"};
  return path;
}

TEST(ReportReadFailures, Export) { check_read_path(export_path()); }

// An export stopped by a read failure whose incomplete line cannot be
// written: the exchange file could pass for a whole one, so the write
// error is said too, naming the file.
TEST(ReportReadFailures, ExportWhoseIncompleteLineCannotBeWritten) {
  check_incomplete_line_failures(export_path(), test_support::shipped_text_line("CONVERT.ENG", 72),
                                 test_support::shipped_text_line("CONVERT.ENG", 64));
}

}  // namespace
}  // namespace io_failures
