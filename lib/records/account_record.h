// The accounts file "MASDAT." + company number: record 0 is the
// AccountFileHeader, records 1 to account_count are 256-byte AccountRecords.
// The structs are the file layout byte for byte; every offset is checked.
#pragma once
#include <cstddef>
#include <cstdint>

#include "records/packed_date.h"
#include "records/record_file.h"

namespace records {

struct AccountRecord {
  std::int32_t account_number;          // 0
  std::int32_t linked_account;          // 4
  PackedDate last_debit_date;           // 8
  PackedDate last_credit_date;          // 12
  std::int32_t spare_numbers[2];        // 16: always 0
  std::int32_t first_entry;             // 24: first journal entry of the chain, 0 = none
  std::int32_t last_entry;              // 28: last journal entry of the chain, 0 = none
  double debit_total;                   // 32: home currency
  double credit_total;                  // 40
  double debit_total_cur;               // 48: the account's currency
  double credit_total_cur;              // 56
  double previous_year_balance;         // 64
  double previous_year_currency_balance;  // 72
  char account_name[32];                // 80
  std::int16_t currency_index;          // 112: 0 to 11 in the currency table
  std::int16_t movement_count;          // 114
  std::uint8_t second_code;             // 116
  std::uint8_t reserved_117;            // 117
  std::uint8_t category_code;           // 118
  std::uint8_t default_vat_code;        // 119
  std::int16_t third_code;              // 120
  std::int16_t reserved_122[7];         // 122: (the header's state_word is the word at 130)
  float monthly_movement[12];           // 136: index month - 1
  float monthly_reference[12];          // 184
  char spare_text[8];                   // 232
  double period_debit;                  // 240
  double period_credit;                 // 248
};

static_assert(sizeof(AccountRecord) == kAccountRecordSize);
static_assert(offsetof(AccountRecord, linked_account) == 4);
static_assert(offsetof(AccountRecord, last_debit_date) == 8);
static_assert(offsetof(AccountRecord, last_credit_date) == 12);
static_assert(offsetof(AccountRecord, spare_numbers) == 16);
static_assert(offsetof(AccountRecord, first_entry) == 24);
static_assert(offsetof(AccountRecord, last_entry) == 28);
static_assert(offsetof(AccountRecord, debit_total) == 32);
static_assert(offsetof(AccountRecord, credit_total) == 40);
static_assert(offsetof(AccountRecord, debit_total_cur) == 48);
static_assert(offsetof(AccountRecord, credit_total_cur) == 56);
static_assert(offsetof(AccountRecord, previous_year_balance) == 64);
static_assert(offsetof(AccountRecord, previous_year_currency_balance) == 72);
static_assert(offsetof(AccountRecord, account_name) == 80);
static_assert(offsetof(AccountRecord, currency_index) == 112);
static_assert(offsetof(AccountRecord, movement_count) == 114);
static_assert(offsetof(AccountRecord, second_code) == 116);
static_assert(offsetof(AccountRecord, reserved_117) == 117);
static_assert(offsetof(AccountRecord, category_code) == 118);
static_assert(offsetof(AccountRecord, default_vat_code) == 119);
static_assert(offsetof(AccountRecord, third_code) == 120);
static_assert(offsetof(AccountRecord, reserved_122) == 122);
static_assert(offsetof(AccountRecord, monthly_movement) == 136);
static_assert(offsetof(AccountRecord, monthly_reference) == 184);
static_assert(offsetof(AccountRecord, spare_text) == 232);
static_assert(offsetof(AccountRecord, period_debit) == 240);
static_assert(offsetof(AccountRecord, period_credit) == 248);

// The value of the header's state_word: what last changed the file.
enum class AccountFileState : std::int16_t {
  new_file = 0,
  accounts_added_or_removed = 1,
  account_edited_in_entry = 3,
  sorted_by_accounts_program = 7,
  sorted_by_number_text = 8,
};

// The four totals of the suspense account (number 0), which takes the
// empty side of one-sided journal lines.
struct SuspenseTotals {
  double debit_total;
  double credit_total;
  double debit_total_cur;
  double credit_total_cur;
};

// Record 0: laid out like an account record of the suspense account.
struct AccountFileHeader {
  std::int32_t account_number;          // 0: 0
  std::int32_t linked_account;          // 4
  PackedDate last_debit_date;           // 8
  PackedDate last_credit_date;          // 12
  std::int32_t spare_numbers[2];        // 16
  std::int32_t first_entry;             // 24: ends of the suspense chain (set by the rebuild)
  std::int32_t last_entry;              // 28
  SuspenseTotals suspense_totals;       // 32
  std::uint8_t reserved_64[16];         // 64
  std::uint8_t reserved_80[32];         // 80: the name field, unused
  std::uint8_t reserved_112[2];         // 112
  std::int16_t account_count;           // 114: account records 1 to account_count
  std::uint8_t reserved_116[14];        // 116
  AccountFileState state_word;          // 130
  std::uint8_t reserved_132[4];         // 132
  float monthly_movement[12];           // 136: the suspense account's month figures
  std::uint8_t reserved_184[72];        // 184
};

static_assert(sizeof(AccountFileHeader) == kAccountRecordSize);
static_assert(offsetof(AccountFileHeader, linked_account) == 4);
static_assert(offsetof(AccountFileHeader, last_debit_date) == 8);
static_assert(offsetof(AccountFileHeader, last_credit_date) == 12);
static_assert(offsetof(AccountFileHeader, spare_numbers) == 16);
static_assert(offsetof(AccountFileHeader, first_entry) == 24);
static_assert(offsetof(AccountFileHeader, last_entry) == 28);
static_assert(offsetof(AccountFileHeader, suspense_totals) == 32);
static_assert(offsetof(AccountFileHeader, suspense_totals.credit_total) == 40);
static_assert(offsetof(AccountFileHeader, suspense_totals.debit_total_cur) == 48);
static_assert(offsetof(AccountFileHeader, suspense_totals.credit_total_cur) == 56);
static_assert(offsetof(AccountFileHeader, reserved_64) == 64);
static_assert(offsetof(AccountFileHeader, reserved_80) == 80);
static_assert(offsetof(AccountFileHeader, reserved_112) == 112);
static_assert(offsetof(AccountFileHeader, account_count) == 114);
static_assert(offsetof(AccountFileHeader, reserved_116) == 116);
static_assert(offsetof(AccountFileHeader, state_word) == 130);
static_assert(offsetof(AccountFileHeader, reserved_132) == 132);
static_assert(offsetof(AccountFileHeader, monthly_movement) == 136);
static_assert(offsetof(AccountFileHeader, reserved_184) == 184);

template <>
inline constexpr int kRecordSizeOf<AccountRecord> = kAccountRecordSize;
template <>
inline constexpr int kRecordSizeOf<AccountFileHeader> = kAccountRecordSize;

// What an account number is by its number of digits.
enum class AccountLevel {
  class_header,     // 1 digit: classes 0 to 9
  group_header,     // 2 or 3 digits
  posting_account,  // 4 or more digits: the only accounts that take entries
};

// The level by the digits of the number's decimal text (of its absolute
// value; the suite stores no negative numbers).
AccountLevel account_level(std::int32_t account_number);

// The class: the first digit of the number's decimal text ("%ld"), so 4100
// gives 4, 1 gives 1 and 0 gives 0. A negative number, whose text begins
// with '-', has no class: -1.
long account_class_digit(long account_number);

}  // namespace records
