// The write paths of the report programs with failing file calls: the
// balance report's period figures and the trial balance's account sort and
// previous-year balances.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"
#include "io_failures/write_paths.h"

namespace io_failures {
namespace {

TEST(ReportsFailingDisk, BalancePeriodRun) {
  // January as the period, the details shown.
  check_write_path(company_path("quorvent period run", "quorvent", "\"3\" \"p\" \"1\" <Enter> <Enter> \"y\" <Enter> \"0\""));
}

TEST(ReportsFailingDisk, TrialBalanceSortsTheAccountsFirst) { check_write_path(trial_balance_sort_path()); }

TEST(ReportsFailingDisk, PreviousYearBalances) { check_write_path(previous_year_path()); }

}  // namespace
}  // namespace io_failures
