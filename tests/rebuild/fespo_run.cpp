#include "rebuild/fespo_run.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace rebuild_tests {

namespace {

std::string shipped_texts() { return std::string(SUITE_SOURCE_DIR) + "/data/FESPO.ENG"; }

}  // namespace

std::string fespo_line(int n) {
  std::ifstream in(shipped_texts());
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

void install_fespo_texts(const test_support::TempDir& dir) {
  std::filesystem::copy_file(shipped_texts(), dir.file("FESPO.ENG"),
                             std::filesystem::copy_options::overwrite_existing);
}

test_support::ProgramResult run_fespo(const test_support::TempDir& dir, const std::string& keys, bool attributes) {
  test_support::ProgramRun run;
  run.program = "fespo";
  run.arguments = {"C:", "001", "ENG"};
  run.directory = dir.path();
  run.keys = keys;
  run.attributes = attributes;
  run.snapshot_on_pause = true;
  return test_support::run_program(run);
}

CompanyBytes read_company_bytes(const std::string& directory) {
  return {test_support::read_file_bytes(directory + "/MASDAT.001"),
          test_support::read_file_bytes(directory + "/VOSKNA.001")};
}

void copy_company(const std::string& from, const std::string& to) {
  for (const char* stem : {"DITTA.", "MASDAT.", "VOSKNA.", "TASSE."})
    std::filesystem::copy_file(from + "/" + stem + "001", to + "/" + stem + "001",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace rebuild_tests
