// The write paths of the report programs with failing file calls: the
// balance report's period figures and the trial balance's account sort and
// previous-year balances.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"

namespace io_failures {
namespace {

TEST(ReportsFailingDisk, BalancePeriodRun) {
  // January as the period, the details shown.
  check_write_path(company_path("quorvent period run", "quorvent", "\"3\" \"p\" \"1\" <Enter> <Enter> \"y\" <Enter> \"0\""));
}

TEST(ReportsFailingDisk, TrialBalanceSortsTheAccountsFirst) {
  check_write_path(company_path("tresk account sort", "tresk", "\"3\" \"n\" \"y\" <Enter> <Esc> <Esc> \"0\""));
}

TEST(ReportsFailingDisk, PreviousYearBalances) {
  // The other company, 002, holds the same chart with last year's totals;
  // its files are only read.
  WritePath path = company_path("tresk previous-year balances", "tresk", "\"y\" \"002\" <Enter> \"0\"");
  const auto standard = path.prepare;
  path.prepare = [standard](const std::string& directory) {
    auto environment = standard(directory);
    write_standard_company(directory, "002");
    return environment;
  };
  path.files.push_back("MASDAT.002");
  check_write_path(path);
}

}  // namespace
}  // namespace io_failures
