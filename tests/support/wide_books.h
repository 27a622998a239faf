// Books as wide as the files let a screen meet them: record numbers of six
// or seven digits, account numbers of up to seven digits, entries typed in a
// foreign currency (CHF) and amounts of 13 and 14 integer digits. For tests
// that every row of a list stays within the screen's 96 columns and that no
// figure is shown with digits cut off.
#pragma once
#include <cstdint>

#include "support/company_fixture.h"

namespace test_support {

// The accounts (currency 1 is CHF at 0.95 per home unit):
//   1 Assets, 3 Revenue           class headers
//   1000 Cash                     home currency
//   1020 Bank CHF                 kept in CHF
//   1100 Debtors, 3000 Sales      home currency
//   1234567 Seven-digit debtor    home currency
//   9999999 Seven-digit sales     home currency
// Entry i (0-based, record first_record + i, dated 1 + i % 28 January 2024,
// text "Entry i", document 100000 + i) follows the pattern i % 4:
//   0  1020 / 3000     12'345'678'901'334.75 typed in CHF
//   1  1100 / 9999999   1'234'567'890'123.45 with VAT code 1 (8.1 %)
//   2  1234567 / 3000         100'025.00 typed in CHF
//   3  1000 / 1020                80.00 typed in CHF
// The chains are linked and every account's totals, currency totals,
// January figure, movement count and last dates are those of its entries.
CompanyFixture wide_books(std::int32_t first_record = 1000000, int entry_count = 24);

}  // namespace test_support
