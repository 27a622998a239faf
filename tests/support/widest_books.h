// Books with the widest values the forms and the files let a company hold,
// for tests that every screen of a program keeps its rows within their
// window or frame and shows every figure whole or filled with '*':
//   - the company record's texts at their full length (title, the five
//     address lines, access text, note line, passwords and the two printer
//     devices of 31 characters, the print note of 19), twelve currencies at
//     the widest rate the currency form takes, currency 1 CHF at 150;
//   - VAT registers switched on (register 0 the debit accounts of classes 1
//     and 2, register 1 the credit accounts of classes 3 and 9), VAT code 1
//     at 8.1 % with an 18-character name and seven-digit accounts;
//   - accounts with 31-character names: the class headers 1, 2, 3 and 9,
//     the group 10 and sub-group 100, the posting accounts 1000 (home),
//     1020 (kept in CHF), 1100, 3000, 1234567 and 9999999, codes of two
//     digits and previous-year balances of 14 integer digits;
//   - entries from record first_record on, with 31-character texts and
//     six-digit documents, in the pattern of entry i % 4:
//       0  1020 / 3000       6'666'666'666.66 typed in CHF (CHF side
//                             999'999'999'999.00: twelve digits)
//       1  1100 / 9999999   12'345'678'901'334.75 with VAT code 1
//       2  1234567 / 3000    1'234'567'890'123.45
//       3  1000 / 1020               80.00 typed in CHF (CHF 12'000.00)
//     dated 1 + i % 28 January 2024. The chains are linked and every
//     account's totals, currency totals, January figure, movement count
//     and last dates are those of its entries.
#pragma once
#include <cstdint>
#include <string>

#include "support/company_fixture.h"

namespace test_support {

CompanyFixture widest_books(std::int32_t first_record = 1000000, int entry_count = 24);

// A text of exactly `length` characters that begins with `start`: the
// widest name or text a slot of length + 1 bytes holds.
std::string full_text(const std::string& start, int length = 31);

}  // namespace test_support
