/*
 * Decides which journal entries fall in a (register, code) group for a period, and records the
 * codes met in the journal. entry_in_group combines the code match, in_period and register_takes.
 * register_takes reads the company record's register switch, side and class digits through
 * tested_account and class_digit. apply_table_rate fills in the VAT of an entry that lacks it.
 */
#include "vat/vat_selection.h"

#include "records/account_record.h"
#include "records/vat_table.h"

namespace lumbra {

void note_vat_code(VatCodesUsed& used, int vat_code) {
  // Code 0 and codes outside the table are not noted, so through the table only codes from 1 up
  // ever make a group.
  if (vat_code >= 1 && vat_code < records::kVatCodeCount) used[static_cast<std::size_t>(vat_code)] = true;
}

bool group_is_made(const VatCodesUsed& used, int vat_code, bool include_code_0) {
  if (vat_code == 0) return include_code_0;
  return vat_code > 0 && vat_code < records::kVatCodeCount && used[static_cast<std::size_t>(vat_code)];
}

bool in_period(records::PackedDate date, int period) {
  if (period == kWholeYear) return true;
  const int month = records::date_month(date);
  if (month < 1 || month > 12) return false;
  // Month 5 gives (4 / 3) + 1 = quarter 2. Month 7 gives (6 / 6) + 5 = half year 6, and month 6
  // gives half year 5.
  if (period <= 4) return (month - 1) / 3 + 1 == period;
  return (month - 1) / 6 + 5 == period;
}

int class_digit(std::int32_t account) { return static_cast<int>(records::account_class_digit(account)); }

std::int32_t tested_account(const records::CompanyRecord& company, int vat_register,
                            const records::JournalRecord& entry) {
  return records::vat_register_tests_credit(company, vat_register) ? entry.credit_account : entry.debit_account;
}

int side_switched(const records::CompanyRecord& company, int vat_register) {
  // Register 0 tests the debit account and register 1 the credit account
  // unless the side bit is set.
  const bool tests_credit = records::vat_register_tests_credit(company, vat_register);
  // The result is 1 for register 0 testing credit or register 1 testing debit; both cases make
  // tests_credit equal to (vat_register == 0).
  return tests_credit == (vat_register == 0) ? 1 : 0;
}

bool register_takes(const records::CompanyRecord& company, int vat_register, const records::JournalRecord& entry) {
  if (!records::vat_register_enabled(company, vat_register)) return false;
  const int digit = class_digit(tested_account(company, vat_register, entry));
  for (int k = 0; k < 4; ++k)
    if (records::vat_register_class(company, vat_register, k) == digit) return true;
  return false;
}

bool entry_in_group(const records::CompanyRecord& company, int vat_register, int vat_code, int period,
                    const records::JournalRecord& entry) {
  return entry.vat_code == vat_code && in_period(entry.entry_date, period) &&
         register_takes(company, vat_register, entry);
}

void apply_table_rate(records::JournalRecord& entry, double table_rate) {
  // Only an entry with both a rate and a VAT amount keeps them. One with a rate but no VAT amount
  // has its rate replaced by the table's as well.
  if (entry.vat_rate != 0 && entry.vat_amount != 0) return;
  entry.vat_rate = table_rate;
  entry.vat_amount = records::vat_amount(entry.amount, table_rate);
}

}  // namespace lumbra
