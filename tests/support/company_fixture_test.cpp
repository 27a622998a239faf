// The company fixture writes the four files of a company and reads them
// back unchanged.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using namespace test_support;

TEST(CompanyFixture, WritesFourFilesThatLoadBackUnchanged) {
  CompanyFixture company;
  company.company_number = "042";
  company.add_account(1000, "Cash").debit_total = 100.0;
  company.add_account(3200, "Sales");
  company.add_entry(records::pack_date(5, 3, 2022), 1000, 3200, 100.0, "Sale");
  company.entries.push_back(records::JournalRecord{});  // a scratch record past last_index
  company.last_index = 1;
  company.vat_table.vat_rates[1] = 7.7;
  company.link_chains();

  TempDir first;
  const CompanyFiles files = company.write(first.path());
  EXPECT_EQ(files.accounts, first.file("MASDAT.042"));
  EXPECT_EQ(std::filesystem::file_size(files.company), 1024u);
  EXPECT_EQ(std::filesystem::file_size(files.accounts), 3u * 256u);
  EXPECT_EQ(std::filesystem::file_size(files.journal), 3u * 128u);
  EXPECT_EQ(std::filesystem::file_size(files.vat_table), 480u);

  CompanyFixture loaded = load_company(first.path(), "042");
  EXPECT_EQ(loaded.account_header.account_count, 2);
  EXPECT_EQ(loaded.journal_header.last_index, 1);
  ASSERT_EQ(loaded.accounts.size(), 2u);
  EXPECT_EQ(loaded.accounts[0].debit_total, 100.0);
  EXPECT_EQ(loaded.accounts[1].first_entry, 1);
  EXPECT_EQ(loaded.entries.size(), 2u);

  TempDir second;
  const CompanyFiles again = loaded.write(second.path());
  EXPECT_EQ(read_file_bytes(again.company), read_file_bytes(files.company));
  EXPECT_EQ(read_file_bytes(again.accounts), read_file_bytes(files.accounts));
  EXPECT_EQ(read_file_bytes(again.journal), read_file_bytes(files.journal));
  EXPECT_EQ(read_file_bytes(again.vat_table), read_file_bytes(files.vat_table));
}

TEST(CompanyFixture, TextsThatDoNotFitAreRefused) {
  CompanyFixture company;
  EXPECT_THROW(company.add_account(1000, std::string(32, 'x')), std::invalid_argument);
  EXPECT_NO_THROW(company.add_account(1000, std::string(31, 'x')));
}

}  // namespace
