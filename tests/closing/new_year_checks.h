// Checks of a company written by a closing: its totals against its
// journal, and what the rebuild program changes in it.
#pragma once
#include <string>

#include "support/company_fixture.h"

namespace darvik_tests {

// One line for every account whose totals (home and account currency) are
// not exactly the sums of the entries that name it; empty when all are.
std::string total_differences(const test_support::CompanyFixture& company);

// Runs the built rebuild program (menu item 1) on company `number` in the
// directory and loads the company afterwards.
test_support::CompanyFixture rebuild_company(const std::string& directory, const std::string& number);

// One line for every difference between a company and the same company
// after the rebuild, apart from what the rebuild always sets from the
// journal: the accounts' last dates, the suspense record (but for its
// month figures) and the links of the entries' empty sides (its chain).
std::string rebuild_differences(const test_support::CompanyFixture& closed,
                                const test_support::CompanyFixture& rebuilt);

}  // namespace darvik_tests
