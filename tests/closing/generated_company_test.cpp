// Generated companies of hundreds of accounts and thousands of entries,
// some of them one-sided, closed into a new company: the new year's totals
// are exactly those of its journal and the rebuild program finds nothing to
// change in them.
#include <gtest/gtest.h>

#include "closing/darvik_run.h"
#include "closing/new_year_checks.h"
#include "support/invariants.h"
#include "tools/company_generator/company_generator.h"

namespace {

using namespace darvik_tests;

TEST(GeneratedCompany, ClosesIntoAConsistentNewYear) {
  for (unsigned seed : {3u, 8u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    company_generator::GeneratorOptions options;
    options.accounts = 400;
    options.entries = 4000;
    options.one_sided_percent = 5;
    options.seed = seed;
    DarvikDir d;
    ASSERT_TRUE(company_generator::write_company_files(company_generator::generate_company(options), d.dir.path(),
                                                       "001"));
    const auto old_files = d.company_bytes("001");
    // Fifty accounts per class: the result-account list waits for keys;
    // Esc leaves it and the account is typed.
    const auto result = d.run("\"1\" \"C\" <Enter> \"077\" <Enter> \"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> "
                              "<Esc> \"2000\" <Enter> \"0\"");
    ASSERT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.events, "");
    EXPECT_EQ(d.company_bytes("001"), old_files);
    const auto after = d.load("077");
    EXPECT_EQ(after.account_header.account_count, 400);
    EXPECT_GT(after.journal_header.last_index, 100);
    EXPECT_EQ(total_differences(after), "");
    EXPECT_EQ(test_support::invariant_report(after, test_support::baseline_of(after)), "");
    EXPECT_EQ(rebuild_differences(after, rebuild_company(d.dir.path(), "077")), "");
  }
}

}  // namespace
