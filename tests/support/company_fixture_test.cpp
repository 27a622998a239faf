// The company fixture writes the four files of a company and reads them
// back unchanged.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/wide_books.h"

namespace {

using namespace test_support;

TEST(CompanyFixture, WritesFourFilesThatLoadBackUnchanged) {
  CompanyFixture company;
  company.company_number = "042";
  company.add_account(1000, "Cash").debit_total = 100.0;
  company.add_account(3200, "Sales");
  company.add_entry(records::pack_date(5, 3, 2022), 1000, 3200, 100.0, "Sale");
  company.entries.push_back(records::JournalRecord{});  // a scratch record past last_index
  // last_index 1 covers only the first entry, yet the scratch record is still written and read
  // back: three journal slots and two loaded entries.
  company.last_index = 1;
  company.vat_table.vat_rates[1] = 7.7;
  company.link_chains();

  TempDir first;
  const CompanyFiles files = company.write(first.path());
  EXPECT_EQ(files.accounts, first.file("MASDAT.042"));
  // The company and VAT files hold one record each; accounts and journal hold the header slot plus
  // two records, 3 * 256 and 3 * 128 bytes.
  EXPECT_EQ(std::filesystem::file_size(files.company), 1024u);
  EXPECT_EQ(std::filesystem::file_size(files.accounts), 3u * 256u);
  EXPECT_EQ(std::filesystem::file_size(files.journal), 3u * 128u);
  EXPECT_EQ(std::filesystem::file_size(files.vat_table), 480u);

  CompanyFixture loaded = load_company(first.path(), "042");
  EXPECT_EQ(loaded.account_header.account_count, 2);
  EXPECT_EQ(loaded.journal_header.last_index, 1);
  ASSERT_EQ(loaded.accounts.size(), 2u);
  EXPECT_EQ(loaded.accounts[0].debit_total, 100.0);
  // Sales (3200) is the credit side of record 1, so link_chains made record 1 its first entry.
  EXPECT_EQ(loaded.accounts[1].first_entry, 1);
  EXPECT_EQ(loaded.entries.size(), 2u);

  TempDir second;
  const CompanyFiles again = loaded.write(second.path());
  // Byte-for-byte equality after the second write shows that the stored counts and the scratch
  // record survive the round trip.
  EXPECT_EQ(read_file_bytes(again.company), read_file_bytes(files.company));
  EXPECT_EQ(read_file_bytes(again.accounts), read_file_bytes(files.accounts));
  EXPECT_EQ(read_file_bytes(again.journal), read_file_bytes(files.journal));
  EXPECT_EQ(read_file_bytes(again.vat_table), read_file_bytes(files.vat_table));
}

TEST(CompanyFixture, TextsThatDoNotFitAreRefused) {
  CompanyFixture company;
  // A 32-character name throws and a 31-character name is accepted, which marks the limit of the
  // account name slot.
  EXPECT_THROW(company.add_account(1000, std::string(32, 'x')), std::invalid_argument);
  EXPECT_NO_THROW(company.add_account(1000, std::string(31, 'x')));
}

// Books that start at a high record number keep the records before them as
// a hole of zeros, and link their chains by their record numbers.
TEST(CompanyFixture, EntriesFromAHighRecordNumber) {
  CompanyFixture books = wide_books(100000, 8);
  TempDir dir;
  const CompanyFiles files = books.write(dir.path());
  // The header slot, 99999 zero records and 8 entries from record 100000 add up to 100008 slots.
  EXPECT_EQ(std::filesystem::file_size(files.journal), (100000u + 8u) * 128u);
  CompanyFixture loaded = load_company(dir.path(), "001");
  EXPECT_EQ(loaded.journal_header.last_index, 100007);
  // Loading starts at record 1, so the hole comes back as 99999 zero entries and record 100000
  // sits at index 99999.
  ASSERT_EQ(loaded.entries.size(), 100007u);
  EXPECT_EQ(loaded.entries[99998].entry_date, 0u);
  const records::JournalRecord& first = loaded.entries[99999];
  EXPECT_EQ(first.debit_account, 1020);
  EXPECT_EQ(first.next_debit, 100003);   // the bank's credit side in entry 3
  EXPECT_EQ(first.next_credit, 100002);  // sales again in entry 2
  const records::AccountRecord* bank = loaded.account(1020);
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->first_entry, 100000);
  EXPECT_EQ(bank->last_entry, 100007);
  EXPECT_EQ(bank->currency_index, 1);
  EXPECT_DOUBLE_EQ(bank->debit_total, 2 * 12345678901334.75);
}

}  // namespace
