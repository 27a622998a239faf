// The export with each read failing: the exchange file is whole or says
// it is incomplete.
#include <gtest/gtest.h>

#include "io_failures/read_runs.h"

namespace io_failures {
namespace {

TEST(ReportReadFailures, Export) {
  ReadPath path;
  path.name = "convert export";
  path.program = "convert";
  path.prepare = write_generated_company;
  path.keys = report_script("export") + " \"0\"";
  path.outputs = {"exchange.txt"};
  check_read_path(path);
}

}  // namespace
}  // namespace io_failures
