// The account totals of a company built in code, as posting leaves them:
// an entry's amount in each side's home total and month figure, its side
// amount in the currency total, the side's last date and the movement
// count.
#pragma once

#include "records/journal_record.h"
#include "support/company_fixture.h"

namespace test_support {

// Adds the entry to the totals of the accounts it names (an account that
// the company does not hold is passed over): the January figure only, so
// for entries of January.
void add_to_totals(CompanyFixture& books, const records::JournalRecord& entry);

}  // namespace test_support
