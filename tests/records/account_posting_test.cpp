// Resetting an account's movements before its entries are posted again:
// each program's rules clear what its own posting works out afresh and
// keep the rest of the record byte for byte.
#include <gtest/gtest.h>

#include <cstring>

#include "records/account_posting.h"

namespace {

using records::AccountRecord;
using records::PostedTo;
using records::ResetRules;

// A record with every figure set, and bytes in the fields no reset touches.
AccountRecord filled_record() {
  AccountRecord a{};
  std::memset(&a, 0x5A, sizeof a);
  a.account_number = 4000;
  a.last_debit_date = records::pack_date(3, 4, 2024);
  a.last_credit_date = records::pack_date(5, 6, 2024);
  a.spare_numbers[0] = 7;
  a.spare_numbers[1] = 8;
  a.first_entry = 11;
  a.last_entry = 12;
  a.debit_total = 100.5;
  a.credit_total = 20.25;
  a.debit_total_cur = 110;
  a.credit_total_cur = 22;
  a.previous_year_balance = 9;
  a.movement_count = 42;
  for (int m = 0; m < 12; ++m) a.monthly_movement[m] = static_cast<float>(m + 1);
  return a;
}

// The record with the fields a reset may touch set back to those of
// `from`: what must stay byte for byte.
AccountRecord untouched_part(AccountRecord a, const AccountRecord& from) {
  a.last_debit_date = from.last_debit_date;
  a.last_credit_date = from.last_credit_date;
  std::memcpy(a.spare_numbers, from.spare_numbers, sizeof a.spare_numbers);
  a.first_entry = from.first_entry;
  a.last_entry = from.last_entry;
  a.debit_total = from.debit_total;
  a.credit_total = from.credit_total;
  a.debit_total_cur = from.debit_total_cur;
  a.credit_total_cur = from.credit_total_cur;
  a.movement_count = from.movement_count;
  std::memcpy(a.monthly_movement, from.monthly_movement, sizeof a.monthly_movement);
  return a;
}

TEST(ResetMovements, EachProgramsRulesClearWhatItPostsAgainAndKeepTheRest) {
  struct Case {
    const char* what;
    ResetRules rules;
    PostedTo to;
    bool totals_cleared, dates_cleared, months_cleared, count_cleared;
  };
  const Case cases[] = {
      {"rebuild, an account", records::kRebuildReset, PostedTo::account, true, false, true, true},
      {"rebuild, the suspense record keeps its count word", records::kRebuildReset, PostedTo::suspense_record, true,
       false, true, false},
      {"zeroing of the totals", records::kZeroTotalsReset, PostedTo::account, true, false, false, true},
      {"closing, carried into the new year", records::kCarryForwardReset, PostedTo::account, false, true, true, true},
  };
  for (const Case& c : cases) {
    const AccountRecord before = filled_record();
    AccountRecord a = before;
    records::reset_movements(a, c.to, c.rules);

    EXPECT_EQ(a.first_entry, 0) << c.what;
    EXPECT_EQ(a.last_entry, 0) << c.what;
    EXPECT_EQ(a.spare_numbers[0], 0) << c.what;
    EXPECT_EQ(a.spare_numbers[1], 0) << c.what;
    EXPECT_EQ(a.debit_total, c.totals_cleared ? 0.0 : before.debit_total) << c.what;
    EXPECT_EQ(a.credit_total, c.totals_cleared ? 0.0 : before.credit_total) << c.what;
    EXPECT_EQ(a.debit_total_cur, c.totals_cleared ? 0.0 : before.debit_total_cur) << c.what;
    EXPECT_EQ(a.credit_total_cur, c.totals_cleared ? 0.0 : before.credit_total_cur) << c.what;
    EXPECT_EQ(a.last_debit_date, c.dates_cleared ? 0u : before.last_debit_date) << c.what;
    EXPECT_EQ(a.last_credit_date, c.dates_cleared ? 0u : before.last_credit_date) << c.what;
    for (int m = 0; m < 12; ++m)
      EXPECT_EQ(a.monthly_movement[m], c.months_cleared ? 0.0f : before.monthly_movement[m]) << c.what << " " << m;
    EXPECT_EQ(a.movement_count, c.count_cleared ? 0 : before.movement_count) << c.what;

    const AccountRecord rest = untouched_part(a, before);
    EXPECT_EQ(std::memcmp(&rest, &before, sizeof rest), 0) << c.what << ": nothing else changes";
  }
}

}  // namespace
