// The year-end closing with failing file calls: the new company is there
// whole or not at all, a company it replaces keeps its files until then,
// and the company closed is only read.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/write_paths.h"

namespace io_failures {
namespace {

TEST(ClosingFailingDisk, IntoANewCompanyOnAnotherDrive) {
  check_write_path(closing_path("darvik closing into a new company", "D", false));
}

TEST(ClosingFailingDisk, OverACompanyItReplaces) {
  check_write_path(closing_path("darvik closing over a company", "C", true));
}

}  // namespace
}  // namespace io_failures
