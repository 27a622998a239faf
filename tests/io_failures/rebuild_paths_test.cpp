// The maintenance program's write paths with failing file calls: the
// rebuild, the journal sorts (each followed by the rebuild), renumbering,
// account replacement and settled marks.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/write_paths.h"

namespace io_failures {
namespace {

TEST(RebuildFailingDisk, Rebuild) { check_write_path(rebuild_path()); }

TEST(RebuildFailingDisk, DateSort) { check_write_path(date_sort_path()); }

TEST(RebuildFailingDisk, StableDateSort) { check_write_path(stable_date_sort_path()); }

TEST(RebuildFailingDisk, DocumentSort) { check_write_path(document_sort_path()); }

TEST(RebuildFailingDisk, SettledMarks) { check_write_path(settled_marks_path()); }

TEST(RebuildFailingDisk, AccountReplacement) { check_write_path(account_replacement_path()); }

TEST(RebuildFailingDisk, Renumbering) { check_write_path(renumbering_path()); }

}  // namespace
}  // namespace io_failures
