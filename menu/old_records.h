// The record layouts of the accounts and journal files of a company below
// version 5, and how each becomes a current record. No program writes them
// any more; they are read once, when the company is raised to version 5.
#pragma once
#include <cstddef>
#include <cstdint>

#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"

namespace taviro {

// 128 bytes; record 0 is the header (its account count is movement_count,
// its state word the sixth of the trailing words, at 122).
struct AccountRecordV4 {
  char number_text[8];                  // 0: the account number as decimal text
  records::PackedDate last_debit_date;  // 8
  records::PackedDate last_credit_date; // 12
  std::int32_t spare_numbers[2];        // 16
  std::int32_t first_entry;             // 24
  std::int32_t last_entry;              // 28
  double debit_total;                   // 32
  double credit_total;                  // 40
  double debit_total_cur;               // 48
  double credit_total_cur;              // 56
  double previous_year_balance;         // 64
  char account_name[32];                // 72
  std::int16_t currency_index;          // 104
  std::int16_t movement_count;          // 106
  std::uint8_t codes[4];                // 108: second_code, byte 117, category_code, default_vat_code
  std::int16_t words[8];                // 112: third_code and seven words
};
static_assert(sizeof(AccountRecordV4) == 128);
static_assert(offsetof(AccountRecordV4, last_debit_date) == 8);
static_assert(offsetof(AccountRecordV4, spare_numbers) == 16);
static_assert(offsetof(AccountRecordV4, first_entry) == 24);
static_assert(offsetof(AccountRecordV4, debit_total) == 32);
static_assert(offsetof(AccountRecordV4, previous_year_balance) == 64);
static_assert(offsetof(AccountRecordV4, account_name) == 72);
static_assert(offsetof(AccountRecordV4, currency_index) == 104);
static_assert(offsetof(AccountRecordV4, movement_count) == 106);
static_assert(offsetof(AccountRecordV4, codes) == 108);
static_assert(offsetof(AccountRecordV4, words) == 112);

// 96 bytes; record 0 is the header (last_index in debit_account, the open
// imbalance in amount, the archive state in entry_mark).
struct JournalRecordV4 {
  records::PackedDate entry_date;  // 0
  std::int32_t debit_account;      // 4
  std::int32_t credit_account;     // 8
  std::int32_t document_number;    // 12
  std::int32_t links[4];           // 16: prev_debit, prev_credit, next_debit, next_credit
  double amount;                   // 32
  double debit_side_amount;        // 40
  double credit_side_amount;       // 48
  char entry_text[32];             // 56
  std::int16_t currencies[3];      // 88: entry, debit and credit currency
  std::uint8_t entry_mark;         // 94
  std::uint8_t vat_code;           // 95
};
static_assert(sizeof(JournalRecordV4) == 96);
static_assert(offsetof(JournalRecordV4, links) == 16);
static_assert(offsetof(JournalRecordV4, amount) == 32);
static_assert(offsetof(JournalRecordV4, entry_text) == 56);
static_assert(offsetof(JournalRecordV4, currencies) == 88);
static_assert(offsetof(JournalRecordV4, entry_mark) == 94);
static_assert(offsetof(JournalRecordV4, vat_code) == 95);

constexpr int kAccountRecordV4Size = 128;
constexpr int kJournalRecordV4Size = 96;

// The current 256-byte record of an old account record (or header):
// fields without an old counterpart are zero; a currency index above 11
// becomes 0.
records::AccountRecord convert_account_record(const AccountRecordV4& old);

// The current 128-byte record of an old journal record (or header); the
// VAT code is copied as it stands (the caller checks it).
records::JournalRecord convert_journal_record(const JournalRecordV4& old);

}  // namespace taviro
