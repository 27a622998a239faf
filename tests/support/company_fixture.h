// Builds a company's data files from code: the company record, the accounts
// file with its header, the journal with its header and the VAT table,
// written into a directory under the suite's file names ("DITTA.nnn",
// "MASDAT.nnn", "VOSKNA.nnn", "TASSE.nnn").
//
//   CompanyFixture company;
//   company.add_account(1000, "Cash");
//   company.add_account(3200, "Sales");
//   company.add_entry(records::pack_date(5, 3, 2022), 1000, 3200, 100.0, "Invoice 1");
//   company.link_chains();
//   company.write(dir.path());
//
// The fixture writes what it holds and computes nothing on its own except
// the header counts (and the chains, when link_chains is called): tests
// that need totals set them, tests that need a damaged file change the
// records before writing.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/account_record.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/vat_table.h"

namespace test_support {

// A plausible company record: title and company name, empty passwords,
// printers "lpt1" and "lpt2" with a 136-column, 72-line profile, language
// "ENG", version 6, colour display with the default palette, home currency
// "EUR" at rate 1, classes 1 and 2 in the balance sheet and 3 to 8 in the
// profit and loss (row 0).
records::CompanyRecord default_company_record();

// An account record with number and name, everything else 0.
records::AccountRecord make_account(std::int32_t number, std::string_view name);

// A journal entry with date, accounts, amount (also both side amounts) and
// text, no links, everything else 0.
records::JournalRecord make_entry(records::PackedDate date, std::int32_t debit_account,
                                  std::int32_t credit_account, double amount, std::string_view text = {});

// The paths of the four files written.
struct CompanyFiles {
  std::string company;
  std::string accounts;
  std::string journal;
  std::string vat_table;
};

// Where the files of company `number` lie in `directory`.
CompanyFiles company_files_in(const std::string& directory, std::string_view company_number);

struct CompanyFixture {
  std::string company_number = "001";
  records::CompanyRecord company = default_company_record();
  records::AccountFileHeader account_header{};
  std::vector<records::AccountRecord> accounts;  // records 1, 2, ...
  records::JournalFileHeader journal_header{};
  std::vector<records::JournalRecord> entries;   // records first_entry_record, +1, ...
  // The record number of entries[0]. Records 1 to first_entry_record - 1
  // are written as zeros (a hole in the file, so that a journal of a
  // million records costs no disk): books with six- and seven-digit
  // record numbers without a million entries in memory.
  std::int32_t first_entry_record = 1;
  records::VatTable vat_table{};
  // The header counts written; without a value, the number of records held
  // (of the journal: the record number of its last entry).
  std::optional<int> account_count;
  std::optional<int> last_index;

  // Appends a record and returns it for further fields (the reference is
  // good until the next append).
  records::AccountRecord& add_account(std::int32_t number, std::string_view name);
  records::JournalRecord& add_entry(records::PackedDate date, std::int32_t debit_account,
                                    std::int32_t credit_account, double amount, std::string_view text = {});

  // The account with this number, or nullptr.
  records::AccountRecord* account(std::int32_t number);

  // Threads every account's chain through the entries in record order, as
  // posting does: both sides' links of every entry, first_entry and
  // last_entry of every account. Empty sides (account 0) are not chained.
  void link_chains();

  // Writes the four files into directory (which must exist) and returns
  // their paths; throws when a file cannot be written.
  CompanyFiles write(const std::string& directory) const;
};

// Reads a company's four files back: the records, every whole record after
// each header (records past account_count or last_index included) and the
// header counts as stored, so that writing the result gives the same files.
// A missing file throws; a torn last record is left out.
CompanyFixture load_company(const std::string& directory, std::string_view company_number);

}  // namespace test_support
