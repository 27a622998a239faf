// The row of an account's totals that the maintenance screens show.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/console.h"
#include "console/screen.h"
#include "console/script_backend.h"
#include "rebuild/rebuild_frame.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "support/record_fields.h"
#include "ui/globals.h"

namespace {

// The type that the callback given to the empty memory script throws.
struct ScriptUsedUp {};

// Characters of line y from column `from` to column `to`, both included.
std::string row(int y, int from, int to) {
  std::string text;
  for (int x = from; x <= to; ++x) text.push_back(static_cast<char>(console::cell_at(x, y).ch));
  return text;
}

TEST(AccountTotalsRow, ShowsNumberNameCurrencyTotalsAndSlotEachInItsColour) {
  console::init_with_backend("test", console::make_memory_script_backend("", [] { throw ScriptUsedUp{}; }));
  ui::company_record = records::CompanyRecord{};
  ui::company_record.colours = records::kDefaultColours;
  test_support::put_currency(ui::company_record, 0, "EUR", 1.0);
  // Slot 3 is the one the account names, so the row must show CHF and not EUR.
  test_support::put_currency(ui::company_record, 3, "CHF", 1.0);
  console::reset_window();
  // Background 0x10 and the cursor at column 1 of row 10 are where the row is drawn.
  console::set_attribute(0x10);
  console::go_to(1, 10);

  records::AccountRecord account{};
  account.account_number = 4711;
  test_support::put_slot_text(account.account_name, "A name of exactly thirty-one ch");
  account.currency_index = 3;
  account.debit_total = 1234.5;
  account.credit_total = -7.25;
  fespo::show_account_totals_row(account, 42);

  // Columns: number 1 to 8, name 9 to 51, currency 52 to 55, debit 56 to 72, credit 73 to 89 and
  // the given slot 90 to 94.
  EXPECT_EQ(row(10, 1, 8), "4711    ");
  EXPECT_EQ(row(10, 9, 51), "A name of exactly thirty-one ch            ");
  EXPECT_EQ(row(10, 52, 55), "CHF ");
  EXPECT_EQ(row(10, 56, 72), "         1234.50 ");
  EXPECT_EQ(row(10, 73, 89), "           -7.25 ");
  EXPECT_EQ(row(10, 90, 94), "   42");
  // Each field keeps the current background and takes its foreground bits (mask 0x8F) from colour
  // entries 1022, 1010, 1023 and 1011; after the row, the attribute is left at 1010's foreground.
  auto foreground = [](int k) { return ui::colour(k) & 0x8F; };
  EXPECT_EQ(console::cell_at(1, 10).attr, (0x10 | foreground(1022)));
  EXPECT_EQ(console::cell_at(9, 10).attr, (0x10 | foreground(1010)));
  EXPECT_EQ(console::cell_at(60, 10).attr, (0x10 | foreground(1023)));
  EXPECT_EQ(console::cell_at(94, 10).attr, (0x10 | foreground(1011)));
  EXPECT_EQ(console::attribute(), (0x10 | foreground(1010)));
}

// A seven-digit account, a four-letter currency code (a slot without its
// end) and totals of 14 integer digits: the row keeps its 94 columns.
TEST(AccountTotalsRow, WideNumbersTakeTheirColumnsFromTheNameAndWideTotalsFillTheirField) {
  console::init_with_backend("test", console::make_memory_script_backend("", [] { throw ScriptUsedUp{}; }));
  ui::company_record = records::CompanyRecord{};
  ui::company_record.colours = records::kDefaultColours;
  // All four bytes of the slot are filled, so no terminator follows "CHFX".
  std::memcpy(ui::company_record.currency_codes[2], "CHFX", 4);
  console::reset_window();
  console::go_to(2, 23);

  records::AccountRecord account{};
  account.account_number = 12345678;
  test_support::put_slot_text(account.account_name, "A name of exactly thirty-one ch");
  account.currency_index = 2;
  account.debit_total = 74074073408008.5;
  account.credit_total = -123456789012.25;
  fespo::show_account_totals_row(account, 1234);

  const std::string name = "A name of exactly thirty-one ch" + std::string(40 - 31, ' ');
  // From column 2, the fields add up to 9 + 40 + 6 + 16 + 17 + 6 = 94 columns. The debit of
  // 74074073408008.50 needs 17 characters and comes out as 16 stars. The credit, -123456789012.25,
  // fits its 16 characters after a space.
  EXPECT_EQ(row(23, 2, 95),
            "12345678 " + name + " CHFX " + std::string(16, '*') + " -123456789012.25  1234");
  // Nothing spills past column 95 or onto the next line.
  EXPECT_EQ(row(23, 96, 96), " ");
  EXPECT_EQ(row(24, 1, 96), std::string(96, ' '));
}

}  // namespace
