// Which entries a group of the VAT journal takes: the period of an entry's
// month, the tested account of each register with its class digits, the
// codes met in the journal, and the table's rate for an entry without VAT.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "records/packed_date.h"
#include "support/company_fixture.h"
#include "support/record_fields.h"
#include "vat/vat_selection.h"

namespace {

using lumbra::entry_in_group;
using lumbra::register_takes;

// Each case lists the periods from 1 to 6 that its date lies in. Periods 1 to 4 are the quarters
// and 5 and 6 the half years, and they are judged by the month alone. So 1 March 1999 lands in
// quarter 1 and half year 1, just as a 2024 date would.
TEST(VatPeriod, QuartersAndHalfYearsFollowTheMonthOfAnyYear) {
  struct Case {
    records::PackedDate date;
    std::vector<int> periods;  // the periods 1 to 6 it lies in
  };
  const std::vector<Case> cases = {
      {records::pack_date(31, 1, 2024), {1, 5}},
      {records::pack_date(1, 3, 1999), {1, 5}},
      {records::pack_date(1, 4, 2024), {2, 5}},
      {records::pack_date(30, 6, 2030), {2, 5}},
      {records::pack_date(1, 7, 2024), {3, 6}},
      {records::pack_date(30, 9, 2024), {3, 6}},
      {records::pack_date(1, 10, 2024), {4, 6}},
      {records::pack_date(31, 12, 2024), {4, 6}},
      {0, {}},                                    // no date: no quarter, no half year
      {records::pack_date(1, 0, 2024), {}},       // a month 0
      {records::pack_date(1, 13, 2024), {}},      // a damaged month
  };
  // Period 0 is checked separately for every case and takes them all, including date 0 and the
  // months 0 and 13, which lie in none of periods 1 to 6.
  for (const Case& c : cases) {
    EXPECT_TRUE(lumbra::in_period(c.date, 0)) << "the whole year takes every entry, " << c.date;
    for (int period = 1; period <= 6; ++period) {
      // Only a period named in the case is expected to hold the date, so an empty list expects
      // false for all six periods.
      const bool expected = std::find(c.periods.begin(), c.periods.end(), period) != c.periods.end();
      EXPECT_EQ(lumbra::in_period(c.date, period), expected) << "date " << c.date << " period " << period;
    }
  }
}

// Builds a company record with the given option byte and each register's class digits in order. A
// register given fewer than four digits has the rest filled with 9, so {4} becomes 4, 9, 9, 9.
records::CompanyRecord registers(std::uint8_t options, const std::vector<int>& classes_0,
                                 const std::vector<int>& classes_1) {
  records::CompanyRecord company = test_support::default_company_record();
  company.vat_options = options;
  for (int k = 0; k < 4; ++k) {
    test_support::put_vat_register_class(company, 0, k, k < static_cast<int>(classes_0.size()) ? classes_0[k] : 9);
    test_support::put_vat_register_class(company, 1, k, k < static_cast<int>(classes_1.size()) ? classes_1[k] : 9);
  }
  return company;
}

// The option bits as these cases use them: bit 1 switches register 0 on and bit 3 register 1. Bit
// 0 makes register 0 test the credit account instead of the debit, and bit 2 makes register 1 test
// the debit instead of the credit. 0x0A sets only bits 1 and 3, the usual sides.
TEST(VatRegisters, EachRegisterTestsItsSideAgainstItsFourClassDigits) {
  struct Case {
    const char* what;
    std::uint8_t options;
    std::vector<int> classes_0, classes_1;
    std::int32_t debit, credit;
    bool register_0, register_1;
  };
  const std::vector<Case> cases = {
      {"usual sides: debit for 0, credit for 1; in both", 0x0A, {4}, {1}, 4100, 1000, true, true},
      {"a class in the register's fourth digit", 0x0A, {5, 6, 7, 4}, {2, 3, 8, 1}, 4100, 1000, true, true},
      {"classes of the other side do not count", 0x0A, {1}, {4}, 4100, 1000, false, false},
      {"bit 0: register 0 tests the credit account", 0x0B, {1}, {1}, 4100, 1000, true, true},
      {"bit 2: register 1 tests the debit account", 0x0E, {4}, {4}, 4100, 1000, true, true},
      {"bit 2 and a credit-side class", 0x0E, {4}, {1}, 4100, 1000, true, false},
      {"register 0 off (bit 1 clear)", 0x08, {4}, {1}, 4100, 1000, false, true},
      {"register 1 off (bit 3 clear)", 0x02, {4}, {1}, 4100, 1000, true, false},
      {"bit 4 alone switches no register", 0x10, {4}, {1}, 4100, 1000, false, false},
      {"an empty tested side matches a class digit 0", 0x0A, {4, 0}, {0}, 0, 3000, true, false},
      {"... and nothing without one", 0x0A, {4}, {3}, 0, 3000, false, true},
      {"a negative account has no class", 0x0A, {4}, {1}, -4100, 1000, false, true},
      {"a one-digit account is its own class", 0x0A, {7}, {8}, 7, 8, true, true},
  };
  for (const Case& c : cases) {
    const records::CompanyRecord company = registers(c.options, c.classes_0, c.classes_1);
    // Every case uses the same date and amount, so only the two accounts and the options decide
    // the outcome.
    records::JournalRecord e = test_support::make_entry(records::pack_date(1, 2, 2024), c.debit, c.credit, 10);
    EXPECT_EQ(register_takes(company, 0, e), c.register_0) << c.what;
    EXPECT_EQ(register_takes(company, 1, e), c.register_1) << c.what;
  }
}

// The class of an account is the first character of its number written
// out: the leading digit, none for a negative number.
TEST(VatRegisters, TheClassIsTheLeadingDigitOfTheNumber) {
  // The expected class is read from std::to_string: 4999 gives 4, 0 gives 0, and any negative
  // number, INT32_MIN included, gives -1.
  for (const std::int32_t account : {0, 7, 10, 99, 4999, 100000, 123456789, INT32_MAX, -1, -4000, INT32_MIN}) {
    const std::string text = std::to_string(account);
    EXPECT_EQ(lumbra::class_digit(account), text[0] == '-' ? -1 : text[0] - '0') << account;
  }
}

// Only the register's own side bit yields 1: bit 0 for register 0 (0x0B) and bit 2 for register 1
// (0x0E). 0x0E leaves register 0 on its usual side.
TEST(VatRegisters, SideLabelFollowsTheSideBit) {
  EXPECT_EQ(lumbra::side_switched(registers(0x0A, {}, {}), 0), 0);
  EXPECT_EQ(lumbra::side_switched(registers(0x0A, {}, {}), 1), 0);
  EXPECT_EQ(lumbra::side_switched(registers(0x0B, {}, {}), 0), 1);
  EXPECT_EQ(lumbra::side_switched(registers(0x0E, {}, {}), 0), 0);
  EXPECT_EQ(lumbra::side_switched(registers(0x0E, {}, {}), 1), 1);
}

// The arguments are company, register, code, period and entry. The debit 4100 has class 4 for
// register 0 and the credit 3000 class 3 for register 1. 15 May 2023 lies in quarter 2 and half
// year 5, not in period 1 or 6.
TEST(VatGroups, AGroupTakesItsCodeItsPeriodAndItsRegistersClasses) {
  const records::CompanyRecord company = registers(0x0A, {4}, {3});
  records::JournalRecord e = test_support::make_entry(records::pack_date(15, 5, 2023), 4100, 3000, 10);
  e.vat_code = 2;
  EXPECT_TRUE(entry_in_group(company, 0, 2, 0, e));
  EXPECT_TRUE(entry_in_group(company, 1, 2, 2, e)) << "it can stand in both registers";
  EXPECT_FALSE(entry_in_group(company, 0, 1, 0, e)) << "another code";
  EXPECT_FALSE(entry_in_group(company, 0, 2, 1, e)) << "another quarter";
  EXPECT_TRUE(entry_in_group(company, 0, 2, 5, e));
  EXPECT_FALSE(entry_in_group(company, 0, 2, 6, e));
}

TEST(VatGroups, CodesMetInTheJournalMakeGroupsAndCodeZeroOnlyWhenAsked) {
  // Value-initialised, so no code starts as noted. The loop then notes five codes, of which 0, 10
  // and 200 make no group.
  lumbra::VatCodesUsed used{};
  for (int code : {0, 3, 9, 10, 200}) lumbra::note_vat_code(used, code);
  std::vector<int> made, made_with_0;
  // Only codes 0 to 9 are asked about; the third argument of group_is_made decides whether code 0
  // gets a group.
  for (int c = 0; c < 10; ++c) {
    if (lumbra::group_is_made(used, c, false)) made.push_back(c);
    if (lumbra::group_is_made(used, c, true)) made_with_0.push_back(c);
  }
  EXPECT_EQ(made, (std::vector<int>{3, 9})) << "code 0 is never noted; codes above 9 are no VAT code";
  EXPECT_EQ(made_with_0, (std::vector<int>{0, 3, 9}));
}

// When both rate and VAT are nonzero they are kept, even a negative VAT. Otherwise the table's
// rate replaces the rate and the VAT becomes amount times rate over 100: 250 × 4 / 100 = 10.
TEST(VatFallback, AnEntryWithoutRateOrVatTakesTheTablesRate) {
  struct Case {
    double rate, vat;
    double expected_rate, expected_vat;
  };
  // Amount 250, table rate 4.
  const std::vector<Case> cases = {
      {8, 0, 4, 10},    // a rate but no VAT
      {0, 20, 4, 10},   // a VAT but no rate
      {0, 0, 4, 10},
      {8, 20, 8, 20},   // both stored: kept
      {8, -20, 8, -20},
  };
  for (const Case& c : cases) {
    // Date 0 is used because the date plays no part in the fallback.
    records::JournalRecord e = test_support::make_entry(0, 4100, 1000, 250);
    e.vat_rate = c.rate;
    e.vat_amount = c.vat;
    lumbra::apply_table_rate(e, 4);
    EXPECT_DOUBLE_EQ(e.vat_rate, c.expected_rate);
    EXPECT_DOUBLE_EQ(e.vat_amount, c.expected_vat);
  }
}

}  // namespace
