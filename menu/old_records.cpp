/*
 * Turns the old 128-byte account records and 96-byte journal records into current ones field by
 * field. The account number, stored as text, is parsed; every other value is copied to its new
 * field.
 */
#include "menu/old_records.h"

#include <climits>
#include <cstring>

#include "records/packed_date.h"

namespace taviro {
namespace {

constexpr std::int16_t kLastCurrencyIndex = 11;

// The decimal number at the start of the text (blanks and a sign allowed),
// read no further than the field's 8 bytes.
std::int32_t number_of_text(const char (&text)[8]) {
  // One byte longer than the field and zeroed, so the parse stops even when all 8 bytes are
  // digits.
  char bounded[sizeof text + 1] = {};
  std::memcpy(bounded, text, sizeof text);
  const long value = records::parse_long(bounded);
  // Values outside int32_t are pinned to its limits rather than narrowed.
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

}  // namespace

records::AccountRecord convert_account_record(const AccountRecordV4& old) {
  // Value-initialised, so every current field with no old counterpart stays zero.
  records::AccountRecord r{};
  r.account_number = number_of_text(old.number_text);
  r.last_debit_date = old.last_debit_date;
  r.last_credit_date = old.last_credit_date;
  r.spare_numbers[0] = old.spare_numbers[0];
  r.spare_numbers[1] = old.spare_numbers[1];
  r.first_entry = old.first_entry;
  r.last_entry = old.last_entry;
  r.debit_total = old.debit_total;
  r.credit_total = old.credit_total;
  r.debit_total_cur = old.debit_total_cur;
  r.credit_total_cur = old.credit_total_cur;
  r.previous_year_balance = old.previous_year_balance;
  std::memcpy(r.account_name, old.account_name, sizeof r.account_name);
  // Indices up to 11 are kept, 12 or more become 0, and negative indices are copied as they are.
  r.currency_index = old.currency_index > kLastCurrencyIndex ? 0 : old.currency_index;
  r.movement_count = old.movement_count;
  r.second_code = old.codes[0];
  r.reserved_117 = old.codes[1];
  r.category_code = old.codes[2];
  r.default_vat_code = old.codes[3];
  r.third_code = old.words[0];
  // words[1] to words[7] fill reserved_122[0] to [6], so the old header's state word, words[5],
  // lands in reserved_122[4].
  for (int i = 0; i < 7; ++i) r.reserved_122[i] = old.words[i + 1];
  return r;
}

records::JournalRecord convert_journal_record(const JournalRecordV4& old) {
  records::JournalRecord r{};
  r.entry_date = old.entry_date;
  r.debit_account = old.debit_account;
  r.credit_account = old.credit_account;
  r.document_number = old.document_number;
  r.prev_debit = old.links[0];
  r.prev_credit = old.links[1];
  r.next_debit = old.links[2];
  r.next_credit = old.links[3];
  r.amount = old.amount;
  r.debit_side_amount = old.debit_side_amount;
  r.credit_side_amount = old.credit_side_amount;
  std::memcpy(r.entry_text, old.entry_text, sizeof r.entry_text);
  r.entry_currency = old.currencies[0];
  r.debit_currency = old.currencies[1];
  r.credit_currency = old.currencies[2];
  r.entry_mark = old.entry_mark;
  r.vat_code = old.vat_code;
  return r;
}

}  // namespace taviro
