// The generator of large companies at its smallest: a company without
// journal entries is a whole company whose journal holds its header alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "records/record_file.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

TEST(MakeCompany, NoEntriesMakesAJournalOfItsHeaderAlone) {
  test_support::TempDir dir;
  test_support::ProgramRun run;
  run.program = "make_company";
  run.arguments = {"--accounts", "3", "--entries", "0", dir.path()};
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 0) << result.stderr_text;
  EXPECT_EQ(result.stderr_text.find("runtime error"), std::string::npos) << result.stderr_text;
  ASSERT_EQ(std::filesystem::file_size(dir.file("VOSKNA.001")), static_cast<std::uintmax_t>(records::kJournalRecordSize));
  const test_support::CompanyFixture company = test_support::load_company(dir.path(), "001");
  EXPECT_EQ(company.journal_header.last_index, 0);
  EXPECT_TRUE(company.entries.empty());
  EXPECT_EQ(company.accounts.size(), 3u);
}

}  // namespace
