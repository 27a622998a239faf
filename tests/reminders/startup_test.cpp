// Plomet's start-up: the main screen, its files and their failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

#include "plomet_run.h"

namespace {

using reminders_tests::plomet_line;
using test_support::CompanyFixture;
using test_support::parse_snapshots;
using test_support::TempDir;

CompanyFixture small_company() {
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(1200, "Customer Rossi");
  company.add_account(3000, "Sales");
  for (int i = 1; i <= 4; ++i) company.add_entry(records::pack_date(i, 2, 2024), 1200, 3000, 5.0 * i, "sale");
  company.link_chains();
  return company;
}

TEST(PlometStartup, Probe) {
  TempDir dir;
  reminders_tests::install(dir, small_company(), {reminders_tests::make_address(1200, {"Rossi SA", "Via Roma 1"})},
                           {"", "info one"});
  const auto result = reminders_tests::run_plomet(dir, "<Screen> \"0\"");
  std::cout << result.screens << result.events << result.stderr_text;
  EXPECT_EQ(result.exit_status, 0);
}

}  // namespace
