// The data exchange program's write paths with failing file calls: the
// import in both modes and the widening of account numbers.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/write_paths.h"

namespace io_failures {
namespace {

TEST(ConvertFailingDisk, ImportOverwriting) { check_write_path(import_path("convert import, overwrite", "N")); }

TEST(ConvertFailingDisk, ImportAppending) { check_write_path(import_path("convert import, append", "Y")); }

// Many entries written over many: wherever the import stops, every record
// it wrote over is put back, in whichever block it lay.
TEST(ConvertFailingDisk, ImportOverwritingManyEntries) { check_write_path(many_entries_import_path()); }

TEST(ConvertFailingDisk, Widening) { check_write_path(widening_path()); }

}  // namespace
}  // namespace io_failures
