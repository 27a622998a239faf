// A generated company for benchmarks and tests: a chart of N posting
// accounts and a journal of M entries, posted in file order by the rules of
// the journal program (totals, month figures, movement counts, last dates,
// chains, the suspense record and the journal header), from a seed. The
// same transactions can be written as a ledger-cli journal.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "records/account_record.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/vat_table.h"

namespace company_generator {

struct GeneratorOptions {
  int accounts = 100;          // 1 to 4999
  long entries = 1000;         // 0 or more
  unsigned seed = 1;
  int one_sided_percent = 0;   // share of entries with one empty side
  int year = 2023;             // the entries' dates run through this year
  // Dates drawn at random through the year, so that file order is no date
  // order; else they rise with the entry number.
  bool random_dates = false;
  // What the reports need besides plain home-currency entries:
  bool vat_codes = false;      // a VAT table of five codes, both VAT registers on, entries with codes
  int currency_percent = 0;    // share of entries in a foreign currency (USD or CHF) on one side
  int busy_account_percent = 0;  // share of entries that name the busy account (the first one)
  // Every n-th entry (n > 0) of an amount too wide for the reports'
  // columns (a million times the amount drawn: up to twelve whole digits),
  // and the entry after it of a negative amount.
  long wide_every = 0;
  // Damage for the rebuild to repair, after the posting:
  bool unlinked = false;       // no links, chain ends, totals or counts (as after an import)
  long zero_every = 0;         // every n-th entry (n > 0) without amounts
  long broken_every = 0;       // every n-th entry (n > 0) credits an account missing from the chart
};

struct GeneratedCompany {
  records::CompanyRecord company{};
  records::AccountFileHeader account_header{};
  std::vector<records::AccountRecord> accounts;  // records 1 to N
  records::JournalFileHeader journal_header{};
  std::vector<records::JournalRecord> entries;   // records 1 to M
  records::VatTable vat_table{};
};

// The account number of account i (0-based): four digits, classes 1 to 8.
// Account 0 (number 1000) is the busy account.
std::int32_t generated_account_number(int i);

// The number that broken entries credit: in no generated chart.
constexpr std::int32_t kMissingAccountNumber = 9999;

GeneratedCompany generate_company(const GeneratorOptions& options);

// Writes "DITTA.", "MASDAT.", "VOSKNA." and "TASSE." + company_number into
// directory. False when a file cannot be written.
bool write_company_files(const GeneratedCompany& company, const std::string& directory,
                         const std::string& company_number);

// Writes the entries as a ledger-cli journal: one transaction per entry,
// the accounts named "Accounts:<number>" and the empty side "Suspense".
bool write_ledger_journal(const GeneratedCompany& company, const std::string& path);

}  // namespace company_generator
