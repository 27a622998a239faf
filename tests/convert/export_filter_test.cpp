// The export's choices: which journal entries pass the filters and which
// accounts an account prefix takes, and the widened form of a number.
#include <gtest/gtest.h>

#include <vector>

#include "convert/export_text.h"
#include "convert/widen_accounts.h"
#include "records/packed_date.h"
#include "support/company_fixture.h"

namespace {

using convert::JournalFilter;

TEST(ExportFilter, EachFilterThatIsSetMustMatch) {
  records::JournalRecord entry =
      test_support::make_entry(records::pack_date(31, 12, 2021), 4000, 1000, 150.5, "Rent December");
  entry.document_number = 77;
  entry.entry_currency = 2;
  struct Case {
    const char* what;
    JournalFilter filter;
    bool passes;
  };
  // Builds each filter from a default one, so every field the lambda leaves alone stays unset and
  // filters nothing; that is why JournalFilter{} passes the entry.
  auto with = [](auto set) {
    JournalFilter f;
    set(f);
    return f;
  };
  // Dates are written as the digits day, month, year (31122021), not in packed form. The text must
  // equal the whole entry text, case included, so neither "rent december" nor the start "Rent"
  // passes. The amount passes at a difference of 0.0000001 but not at one cent.
  const std::vector<Case> cases = {
      {"no filter", JournalFilter{}, true},
      {"the day", with([](JournalFilter& f) { f.date = 31122021; }), true},
      {"another day", with([](JournalFilter& f) { f.date = 30122021; }), false},
      {"the debit account", with([](JournalFilter& f) { f.account = 4000; }), true},
      {"the credit account", with([](JournalFilter& f) { f.account = 1000; }), true},
      {"another account", with([](JournalFilter& f) { f.account = 400; }), false},
      {"the document", with([](JournalFilter& f) { f.document = 77; }), true},
      {"another document", with([](JournalFilter& f) { f.document = 78; }), false},
      {"the whole text", with([](JournalFilter& f) { f.text = "Rent December"; }), true},
      {"the text in other case", with([](JournalFilter& f) { f.text = "rent december"; }), false},
      {"the start of the text", with([](JournalFilter& f) { f.text = "Rent"; }), false},
      {"the currency", with([](JournalFilter& f) { f.currency = 2; }), true},
      {"another currency", with([](JournalFilter& f) { f.currency = 1; }), false},
      {"the amount", with([](JournalFilter& f) { f.amount = 150.50; }), true},
      {"the amount a hair off", with([](JournalFilter& f) { f.amount = 150.5000001; }), true},
      {"another amount", with([](JournalFilter& f) { f.amount = 150.51; }), false},
      {"all matching", with([](JournalFilter& f) { f.date = 31122021; f.account = 1000; f.amount = 150.5; }), true},
      {"one of several not", with([](JournalFilter& f) { f.date = 31122021; f.document = 1; }), false},
  };
  // With several fields set, the entry passes only when every one of them matches: the date and
  // document 1 together fail on the document alone.
  for (const Case& c : cases) EXPECT_EQ(convert::matches_filter(c.filter, entry), c.passes) << c.what;
}

TEST(ExportFilter, AccountPrefixTakesTheLeadingDigits) {
  // A prefix is compared with the number's leading decimal digits: 412345 starts with 4, but 14
  // and 1400 do not, though they hold a 4.
  for (long number : {4L, 40L, 41L, 4000L, 412345L}) EXPECT_TRUE(convert::matches_prefix(number, "4")) << number;
  for (long number : {14L, 3L, 1400L}) EXPECT_FALSE(convert::matches_prefix(number, "4")) << number;
  // An empty prefix takes every number, and a prefix longer than the number, such as 41 against 4,
  // takes none.
  EXPECT_TRUE(convert::matches_prefix(14, ""));
  EXPECT_TRUE(convert::matches_prefix(4100, "41"));
  EXPECT_FALSE(convert::matches_prefix(4, "41"));
}

TEST(Widening, AppendsOneZeroToNumbersOfFewerThanFourCharacters) {
  // The minus sign counts as a character, so -5 (two characters) becomes -50 and -99 (three)
  // becomes -990, while -100 and 4567 (four) stay as they are. 0 gains its zero and stays 0.
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {7, 70}, {45, 450}, {123, 1230}, {4567, 4567}, {0, 0}, {70, 700}, {-5, -50}, {-99, -990}, {-100, -100},
  };
  for (const auto& [number, widened] : cases) EXPECT_EQ(convert::widened_account_number(number), widened) << number;
}

}  // namespace
