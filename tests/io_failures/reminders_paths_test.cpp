// The payment-reminder program's text blocks with failing file calls: the
// block file made at the first start, and a block edited.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/write_paths.h"

namespace io_failures {
namespace {

TEST(RemindersFailingDisk, TextBlockFileMadeAtTheFirstStart) { check_write_path(text_block_file_path()); }

TEST(RemindersFailingDisk, TextBlockEditor) { check_write_path(text_block_editor_path()); }

}  // namespace
}  // namespace io_failures
