// The chart-of-accounts program's write paths with failing file calls.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"

namespace io_failures {
namespace {

const std::vector<std::string> kCompanyFiles = {"DITTA.001", "MASDAT.001", "VOSKNA.001", "TASSE.001"};

std::map<std::string, std::string> voridi_company(const std::string& directory) {
  write_standard_company(directory);
  install_text(directory, "VORIDI.ENG");
  return {};
}

WritePath voridi_path(const std::string& name, const std::string& keys, std::function<bool(const RunView&)> done) {
  WritePath path;
  path.name = name;
  path.program = "voridi";
  path.prepare = voridi_company;
  path.keys = keys;
  path.files = kCompanyFiles;
  path.reported_done = std::move(done);
  path.repairable = RepairableCompany{};
  return path;
}

// The count of exchanges that ends a sort, on row 23 from column 40.
bool sort_finished(const RunView& run) {
  for (const auto& shot : run.shots)
    if (shot.text(23, 40, 96).find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

TEST(AccountsFailingDisk, SortByNumber) {
  check_write_path(voridi_path("voridi sort by number", "\"7\" \"n\" <Screen> \"0\"", sort_finished));
}

}  // namespace
}  // namespace io_failures
