// The small company every write path starts from: a chart of accounts with
// class and group headers, an account without entries (4100) and a
// balanced clearing account of class 5, a VAT code with its automatic line,
// a second currency, the operations password "Secret", open items on
// credited accounts of class 1, and a few entries in January with totals
// and chains as the rebuild makes them.
#pragma once
#include <string>

#include "io_failures/failure_runs.h"
#include "support/company_fixture.h"

namespace io_failures {

// The company before its totals and chains are made.
test_support::CompanyFixture standard_fixture();

// Writes the four files of the standard company into the directory under
// company `number`: the fixture once rebuilt by the maintenance program.
void write_standard_company(const std::string& directory, const std::string& number = "001");

// Writes company 001 as the fixture stands, without totals and chains
// (entries in reverse order when asked): a company for the rebuild and the
// sorts to work on.
void write_unbuilt_company(const std::string& directory, bool reversed);

// The forty lines of a "fkey.def" (the journal program's function keys).
std::string function_key_texts();

// The four files of company 001 as the paths watch them.
extern const std::vector<std::string> kCompanyFiles;

// A write path of `program` on the standard company 001 in the data
// directory with the program's text file ("VORIDI.ENG" for voridi) and
// the function keys: the four files watched, the company repairable.
WritePath company_path(const std::string& name, const std::string& program, const std::string& keys);

}  // namespace io_failures
