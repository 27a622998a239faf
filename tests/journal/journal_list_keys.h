// The answers to the journal list's fourteen prompts as a key script, and
// the small journal the list tests filter.
#pragma once
#include <string>

#include "support/company_fixture.h"

namespace vosk_test {

// Each answer is typed and ended with Enter; an empty one is Enter alone.
// Dates are "D.M.YYYY" (typed as day, month and year) or empty, which
// leaves the day empty and so clears the date.
struct ListAnswers {
  std::string layout = "N";
  std::string from{};
  std::string to{};
  std::string debit{};
  std::string credit{};
  std::string document{};
  std::string analysis{};
  std::string vat{};
  std::string text{};
  std::string currency{};
  std::string amount{};
  std::string first{};
  std::string last{};
  std::string side{};
};
std::string list_keys(const ListAnswers& answers);

// basic_company with a dollar account 1020 and nine entries of March 2024:
//  1  1.3.  1000 -> 3200  100.00  "Cash sale"
//  2  2.3.  1100 -> 3200  250.00  "Bank sale"      VAT code 1, 7.7 %, 19.25
//  3  2.3.  1000 -> 3200  100.00  "Cash sale two"
//  4  4.3.  2000 -> 1100   80.00  "Supplier paid"  settled
//  5  5.3.  2000 -> 1000  100.10  "Supplier cash"
//  6  6.3.  1020 -> 3200   50.00  "Dollar sale"    in USD, 47.50 on the debit side
//  7  8.3.  1100 -> 2000  300.00  "Invoice 7"
//  8  9.3.  1000 ->    0  100.00  "One-sided"
//  9  9.3.  3200 -> 1100   20.00  "Refund"
// Open-item classes: the second pair is (1, 2), so side 1 takes debit
// accounts of class 2 and side 2 credit accounts of class 1.
test_support::CompanyFixture list_company();

}  // namespace vosk_test
