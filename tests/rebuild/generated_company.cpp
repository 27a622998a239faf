/*
 * Copies a generated company into a fixture field by field: its company record, account header,
 * accounts, journal header, entries and VAT table. Tests can then change the fixture before
 * writing it.
 */
#include "rebuild/generated_company.h"

namespace rebuild_tests {

test_support::CompanyFixture generated_fixture(const company_generator::GeneratorOptions& options) {
  const auto generated = company_generator::generate_company(options);
  test_support::CompanyFixture fixture;
  fixture.company = generated.company;
  fixture.account_header = generated.account_header;
  fixture.accounts = generated.accounts;
  fixture.journal_header = generated.journal_header;
  fixture.entries = generated.entries;
  fixture.vat_table = generated.vat_table;
  return fixture;
}

}  // namespace rebuild_tests
