// The rule of the account replacement for one entry: the side that names
// the old number takes the new one, unless the other side already names
// it, so no entry ends with one account on both sides.
#include <gtest/gtest.h>

#include <vector>

#include "rebuild/account_replacement.h"

namespace {

TEST(AccountReplacementRule, TheSideNamingTheOldNumberTakesTheNewOneUnlessTheOtherHoldsIt) {
  struct Case {
    std::int32_t debit, credit, old_number, new_number;
    std::int32_t debit_after, credit_after;
  };
  const std::vector<Case> cases = {
      {4100, 1000, 4100, 4200, 4200, 1000}, {1000, 4100, 4100, 4200, 1000, 4200},
      {4100, 4200, 4100, 4200, 4100, 4200}, {4200, 4100, 4100, 4200, 4200, 4100},
      {0, 1000, 0, 4200, 4200, 1000},       {1000, 0, 0, 4200, 1000, 4200},
      {0, 4200, 0, 4200, 0, 4200},          {4200, 1000, 4200, 0, 0, 1000},
      {4200, 0, 4200, 0, 4200, 0},          {1000, 2000, 4100, 4200, 1000, 2000},
      {4100, 0, 4100, 4100, 4100, 0},
  };
  for (const Case& c : cases) {
    std::int32_t debit = c.debit, credit = c.credit;
    const bool changed = fespo::replace_account_in_entry(debit, credit, c.old_number, c.new_number);
    EXPECT_EQ(debit, c.debit_after) << c.debit << "/" << c.credit << ": " << c.old_number << " -> " << c.new_number;
    EXPECT_EQ(credit, c.credit_after) << c.debit << "/" << c.credit << ": " << c.old_number << " -> " << c.new_number;
    EXPECT_EQ(changed, debit != c.debit || credit != c.credit);
  }
}

}  // namespace
