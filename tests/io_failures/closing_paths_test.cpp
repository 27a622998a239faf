// The year-end closing with failing file calls: the new company is there
// whole or not at all, a company it replaces keeps its files until then,
// and the company closed is only read.
#include <gtest/gtest.h>

#include <filesystem>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"

namespace io_failures {
namespace {

// The closing of company 001 into company 005 on `drive` (its directory
// "drive_d" below the data directory for D:) on 31 December 2024, the
// result booked to 2000.
WritePath closing_path(const std::string& name, const std::string& drive, bool replacing) {
  const std::string confirm = replacing ? "\"Y\" " : "";
  WritePath path = company_path(name, "darvik",
                                "\"1\" \"" + drive + "\" <Enter> \"005\" <Enter> " + confirm +
                                    "\"31\" <Enter> \"12\" <Enter> \"2024\" <Enter> <Ctrl-X> \"2000\" <Enter> \"0\"");
  const std::string target = drive == "C" ? "" : "drive_d/";
  const auto standard = path.prepare;
  path.prepare = [standard, target, replacing](const std::string& directory) {
    auto environment = standard(directory);
    std::filesystem::create_directory(directory + "/drive_d");
    environment["TAVIRO_DRIVE_D"] = directory + "/drive_d";
    if (replacing) write_standard_company(directory + "/" + target, "005");
    return environment;
  };
  for (const char* stem : {"DITTA.005", "MASDAT.005", "VOSKNA.005", "TASSE.005"}) path.files.push_back(target + stem);
  // Both companies as a whole, the VAT table with the other three: before,
  // or closed.
  path.repairable.reset();
  path.leaves_no_other_file = true;
  return path;
}

TEST(ClosingFailingDisk, IntoANewCompanyOnAnotherDrive) {
  check_write_path(closing_path("darvik closing into a new company", "D", false));
}

TEST(ClosingFailingDisk, OverACompanyItReplaces) {
  check_write_path(closing_path("darvik closing over a company", "C", true));
}

}  // namespace
}  // namespace io_failures
