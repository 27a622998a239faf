// The small company every write path starts from: a chart of accounts with
// class and group headers and an account without entries (4100), a VAT
// code with its automatic line, a second currency, the operations password
// "Secret", open items on credited accounts of class 1, and a few entries in January with totals and chains as the
// rebuild makes them.
#pragma once
#include <string>

#include "support/company_fixture.h"

namespace io_failures {

// The company before its totals and chains are made.
test_support::CompanyFixture standard_fixture();

// Writes the four files of the standard company into the directory under
// company `number`: the fixture once rebuilt by the maintenance program.
void write_standard_company(const std::string& directory, const std::string& number = "001");

// The forty lines of a "fkey.def" (the journal program's function keys).
std::string function_key_texts();

}  // namespace io_failures
