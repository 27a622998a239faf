// Which journal entries the VAT journal lists in a group (one VAT register
// and one VAT code): the entry's code, its quarter or half year, and the
// class of the account the register tests. Also the codes met in the
// journal and the VAT of an entry that stored none.
#pragma once
#include <array>
#include <cstdint>

#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/vat_table.h"

namespace lumbra {

constexpr int kVatRegisters = 2;

// Periods: 0 the whole year, 1 to 4 a quarter, 5 and 6 a half year.
constexpr int kWholeYear = 0;
constexpr int kLastPeriod = 6;

// Code c is set when some entry of the journal carries VAT code c (1 to 9;
// code 0 is never set).
using VatCodesUsed = std::array<bool, records::kVatCodeCount>;
void note_vat_code(VatCodesUsed& used, int vat_code);

// A group is made for a code met in the journal, and for code 0 when the
// user includes it.
bool group_is_made(const VatCodesUsed& used, int vat_code, bool include_code_0);

// True when the date lies in the period: any date for the whole year;
// otherwise the quarter ((month - 1) / 3 + 1) or the half year
// ((month - 1) / 6 + 5) of its month, whatever the year. A date without a
// sound month (no date at all) lies in no quarter or half year.
bool in_period(records::PackedDate date, int period);

// The class digit of an account: the first character of its number
// written out (0 for an empty side, account 0); -1 for a negative number.
int class_digit(std::int32_t account);

// The account of the entry that the register tests: register 0 the debit
// account, register 1 the credit account, or the other one where the
// company's VAT options switch the side.
std::int32_t tested_account(const records::CompanyRecord& company, int vat_register,
                            const records::JournalRecord& entry);

// 1 when the register's side bit is set (it tests the other account), else
// 0: it picks the message line that names the side.
int side_switched(const records::CompanyRecord& company, int vat_register);

// True when the register is switched on and the class digit of its tested
// account is one of its four class digits.
bool register_takes(const records::CompanyRecord& company, int vat_register, const records::JournalRecord& entry);

// The entry belongs to the group of (register, code) for the period.
bool entry_in_group(const records::CompanyRecord& company, int vat_register, int vat_code, int period,
                    const records::JournalRecord& entry);

// An entry that stored no rate or no VAT amount is given the table's rate
// of its code and the VAT that rate gives (amount / 100 x rate).
void apply_table_rate(records::JournalRecord& entry, double table_rate);

}  // namespace lumbra
