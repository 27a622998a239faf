// The payment-reminder program's text blocks with failing file calls: the
// block file made at the first start, and a block edited.
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

// The standard company with the installation's empty address and info
// files: a header of 536 and a record of 32 zero bytes.
std::map<std::string, std::string> reminder_company(const std::string& directory) {
  write_standard_company(directory);
  install_text(directory, "PLOMET.ENG");
  test_support::write_file_bytes(directory + "/INDIR.DAT", test_support::Bytes(536, 0));
  test_support::write_file_bytes(directory + "/INFO.DAT", test_support::Bytes(32, 0));
  return {};
}

// The text-block file as the first start makes it; made once.
const test_support::Bytes& first_block_file() {
  static test_support::Bytes bytes;
  static std::once_flag made;
  std::call_once(made, [] {
    test_support::TempDir dir;
    reminder_company(dir.path());
    const auto run = test_support::run_program(test_support::company_program_run("plomet", dir.path(), "\"0\""));
    if (run.exit_status != 0) throw std::runtime_error("the text-block file cannot be made");
    bytes = test_support::read_file_bytes(dir.file("PLOMET.DEF"));
  });
  return bytes;
}

WritePath plomet_path(const std::string& name, const std::string& keys) {
  WritePath path;
  path.name = name;
  path.program = "plomet";
  path.keys = keys;
  path.files = {"PLOMET.DEF"};
  path.leaves_no_other_file = true;
  return path;
}

TEST(RemindersFailingDisk, TextBlockFileMadeAtTheFirstStart) {
  WritePath path = plomet_path("plomet text-block file", "\"0\"");
  path.prepare = reminder_company;
  check_write_path(path);
}

TEST(RemindersFailingDisk, TextBlockEditor) {
  WritePath path = plomet_path("plomet text-block editor", "\"7\" \"5\" <Enter> <Ctrl-X> \"Dear customer,\" <Enter> "
                                                          "<Ctrl-X> \"please pay.\" <Enter> <Ctrl-X> \"Thank you\" "
                                                          "<Enter> \"0\"");
  path.prepare = [](const std::string& directory) {
    auto environment = reminder_company(directory);
    test_support::write_file_bytes(directory + "/PLOMET.DEF", first_block_file());
    return environment;
  };
  check_write_path(path);
}

}  // namespace
}  // namespace io_failures
