// Books as wide as the forms and files let them be, for the screens of the
// chart of accounts, the rebuild, the closing, the reminders and the data
// exchange: account numbers of seven digits up to 9,999,999, names, texts,
// address lines and a printer device of 31 characters, amounts of 13 and
// 14 integer digits (and sums of 15), a currency at a rate of 150 whose
// sides have 12 integer digits, six-digit documents and record numbers of
// seven digits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/company_fixture.h"

namespace test_support {

// The accounts, in this order in the file (currency 1 is JPY at 150 per
// home unit):
//   1, 2                          class headers
//   10                            a group header
//   1000 Cash, 1020 Bank JPY      (1020 kept in JPY)
//   1000001 .. 1000012            debtors
//   1100002                       debtor with a linked account
//   2000001                       retained earnings
//   3000 Sales
//   5000001                       a clearing account whose debit equals its credit
//   9999999                       sales abroad, linked to 1000001, VAT code 1,
//                                 category, second and third codes 99
// Every name but the headers' has 31 characters. Entry i (record
// first_record + i, dated 1 + i % 28 January 2024, document 999000 + i, a
// text of 31 characters that begins "Entry i ") follows the pattern i % 6:
//   0  debtor 1000001 + i / 6 % 12 / 9999999   12'345'678'901'234.56
//   1  1100002 / 3000                           1'234'567'890'123.45, VAT code 1
//   2  1020 / 3000 typed in JPY: 999'999'999'999.00 JPY, 6'666'666'666.66 home
//   3  5000001 / 1000                          99'999'999'999'999.99
//   4  1000 / 5000001                          99'999'999'999'999.99
//   5  9999999 / 2000001                       98'765'432'109'876.54
// The chains are linked and every account's totals, currency totals,
// January figure, movement count and last dates are those of its entries.
// Entries typed in JPY carry a side amount that differs from their amount,
// so that the rebuild warns of them.
CompanyFixture wide_tool_books(std::int32_t first_record = 1000000, int entry_count = 96);

// Fills the journal's records before the books' first entry with entries
// of 0.01 from 1000 to 3000 dated 1 January 2024 (not posted to the
// accounts), so that a program that drops empty records (the rebuild)
// keeps the books' entries at their record numbers.
void fill_records_before_first_entry(CompanyFixture& books);

// The entry text of entry i of the books: 31 characters beginning "Entry i ".
std::string wide_tool_entry_text(int i);

// The account numbers of the books in the order of the file.
std::vector<std::int32_t> wide_tool_account_numbers();

}  // namespace test_support
