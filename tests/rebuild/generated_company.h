// Generated companies as fixtures, so that tests can damage them before
// writing them.
#pragma once

#include "support/company_fixture.h"
#include "tools/company_generator/company_generator.h"

namespace rebuild_tests {

test_support::CompanyFixture generated_fixture(const company_generator::GeneratorOptions& options);

}  // namespace rebuild_tests
