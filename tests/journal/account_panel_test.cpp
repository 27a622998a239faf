// The account panel under the entry form: every field at its column, the
// month window, the percentages and the side effects on the program state.
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "journal/account_panel.h"
#include "journal/frame.h"
#include "journal/engine_harness.h"
#include "journal/vosk_run.h"
#include "journal/vosk_state.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "support/record_fields.h"
#include "ui/globals.h"

namespace {

using journal::vosk;
using vosk_test::EngineHarness;
using vosk_test::text_line;

std::string padded(const std::string& text, std::size_t width) {
  std::string t = text.substr(0, width);
  t.resize(width, ' ');
  return t;
}

int colour(int k) { return records::kDefaultColours[static_cast<std::size_t>(k - 960)]; }

test_support::CompanyFixture panel_company() {
  test_support::CompanyFixture company;
  test_support::put_currency(company.company, 1, "USD", 0.95);
  auto& usd = company.add_account(1020, "Dollar account");
  usd.currency_index = 1;
  usd.last_debit_date = records::pack_date(5, 3, 2024);
  usd.debit_total = 1234.5;
  usd.credit_total = 200;
  usd.debit_total_cur = 1172.78;
  usd.credit_total_cur = 190;
  usd.first_entry = 7;
  usd.last_entry = 123;
  usd.category_code = 12;
  usd.second_code = 3;
  usd.third_code = 45;
  usd.default_vat_code = 2;
  usd.monthly_movement[0] = 100;
  usd.monthly_movement[1] = -250;
  usd.monthly_movement[2] = 1500;
  usd.monthly_reference[2] = 100;
  usd.previous_year_balance = 500;
  usd.movement_count = 17;
  auto& cash = company.add_account(1000, "Cash");
  cash.last_credit_date = records::pack_date(9, 2, 2024);
  cash.debit_total = 80;
  cash.monthly_movement[0] = 40;
  cash.monthly_movement[1] = 80;
  cash.monthly_reference[1] = 0;
  company.account_header.suspense_totals.debit_total = 30;
  company.account_header.suspense_totals.credit_total = 10;
  return company;
}

TEST(AccountPanel, ShowsEveryFieldOfAForeignCurrencyAccount) {
  EngineHarness engine(panel_company());
  vosk.current_entry.entry_date = records::pack_date(20, 3, 2024);
  vosk.current_entry.debit_account = 1020;
  vosk.panel_slot = 1;
  EXPECT_TRUE(journal::show_account_panel(0));

  // Row 18: date, name, rate, home currency, balance, first entry.
  EXPECT_EQ(EngineHarness::row_text(18, 1, 48), "050324 " + padded("Dollar account", 40) + " ");
  // The rate ends a blank before the currency code.
  EXPECT_EQ(EngineHarness::row_text(18, 55, 68), "     0.950000 ");
  EXPECT_EQ(EngineHarness::row_text(18, 69, 72), "EUR ");
  EXPECT_EQ(EngineHarness::row_text(18, 74, 96), "        1'034.50      7");
  // Row 19: no credit date, the codes, the balance in dollars, last entry.
  EXPECT_EQ(EngineHarness::row_text(19, 1, 19), "       12 3  45 2  ");
  EXPECT_EQ(EngineHarness::row_text(19, 39, 54), "         982.78 ");
  EXPECT_EQ(EngineHarness::row_text(19, 65, 68), "USD ");
  EXPECT_EQ(EngineHarness::row_text(19, 91, 96), "   123");
  // Row 20: January and February before March, March at 1500% of its
  // reference, the month's movement, the balance at 207% of last year's,
  // the previous-year balance and the movement count.
  EXPECT_EQ(EngineHarness::row_text(20, 1, 29), std::string(15, ' ') + "   100 " + "  -250 ");
  EXPECT_EQ(EngineHarness::row_text(20, 35, 39), "***% ");
  EXPECT_EQ(EngineHarness::row_text(20, 40, 53), "      1'500.00");
  EXPECT_EQ(EngineHarness::row_text(20, 55, 58), "207%");
  EXPECT_EQ(EngineHarness::row_text(20, 75, 90), "         500.00 ");
  EXPECT_EQ(EngineHarness::row_text(20, 91, 96), "    17");

  // Colours: the background of colour 1011, foregrounds of the fields.
  EXPECT_EQ(EngineHarness::attribute(1, 18), (colour(1011) & 0x70) | (colour(1010) & 0x8F));
  EXPECT_EQ(EngineHarness::attribute(8, 18), (colour(1011) & 0x70) | (colour(1023) & 0x8F));
  EXPECT_EQ(EngineHarness::attribute(60, 18), (colour(1011) & 0x70) | (colour(1013) & 0x8F));
  EXPECT_EQ(EngineHarness::attribute(40, 20), (colour(1011) & 0x70) | (colour(1014) & 0x8F));

  // What the panel leaves behind.
  EXPECT_EQ(vosk.current_account.account_number, 1020);
  EXPECT_EQ(vosk.current_entry.debit_currency, 1);
  EXPECT_EQ(vosk.month_index, 2);
}

TEST(AccountPanel, AnEmptySideShowsTheSuspenseRecord) {
  EngineHarness engine(panel_company());
  vosk.current_entry.entry_date = records::pack_date(20, 1, 2024);
  vosk.current_entry.debit_account = 1000;
  vosk.current_entry.credit_account = 0;
  vosk.current_entry.credit_currency = 5;
  vosk.panel_slot = 0;
  EXPECT_TRUE(journal::show_account_panel(1));
  // Rows 21 to 23 for the credit side.
  EXPECT_EQ(EngineHarness::row_text(21, 1, 48), "       " + padded(text_line(49), 40) + " ");
  EXPECT_EQ(EngineHarness::row_text(21, 56, 72), std::string(13, ' ') + "EUR ");
  EXPECT_EQ(EngineHarness::row_text(21, 74, 96), "           20.00      0");
  EXPECT_EQ(vosk.current_entry.credit_currency, 0) << "the suspense record's currency";
  // A January entry shows no months before it; no reference, no
  // previous-year balance.
  EXPECT_EQ(EngineHarness::row_text(23, 1, 39), std::string(39, ' '));
  EXPECT_EQ(EngineHarness::row_text(23, 40, 53), "          0.00");
  EXPECT_EQ(EngineHarness::row_text(23, 54, 90), std::string(37, ' '));
}

TEST(AccountPanel, MonthWindowAndPercentagesByTheEntrysMonth) {
  EngineHarness engine(panel_company());
  vosk.current_entry.debit_account = 1000;
  vosk.panel_slot = 2;
  struct Case {
    int month;
    std::string months;  // columns 1 to 29 of row 20
    std::string movement;
  };
  const Case cases[] = {
      {1, std::string(29, ' '), "         40.00"},
      {2, std::string(22, ' ') + "    40 ", "         80.00"},
      {6, " " + std::string("    80 ") + "     0 " + "     0 " + "     0 ", "          0.00"},  // February to May
  };
  for (const auto& c : cases) {
    vosk.current_entry.entry_date = records::pack_date(1, c.month, 2024);
    EXPECT_TRUE(journal::show_account_panel(0));
    EXPECT_EQ(EngineHarness::row_text(20, 1, 29), c.months) << c.month;
    EXPECT_EQ(EngineHarness::row_text(20, 35, 40), "      ") << "no reference: six blanks";
    EXPECT_EQ(EngineHarness::row_text(20, 40, 53), c.movement) << c.month;
    EXPECT_EQ(EngineHarness::row_text(20, 55, 58), "    ") << "no previous year: four blanks";
    EXPECT_EQ(vosk.month_index, c.month - 1);
  }
  // A date without a month shows no month figures and indexes nothing.
  vosk.current_entry.entry_date = 0;
  EXPECT_TRUE(journal::show_account_panel(0));
  EXPECT_EQ(EngineHarness::row_text(20, 1, 54), std::string(54, ' '));
  EXPECT_EQ(EngineHarness::row_text(20, 91, 96), "     0");
}

// Figures too wide for their fields fill them with '*', never cut, and
// chain ends of seven digits take the column before their six, the
// balance moving one column left to keep a blank between them.
TEST(AccountPanel, FiguresTooWideFillTheirFields) {
  test_support::CompanyFixture company;
  test_support::put_currency(company.company, 1, "USD", 0.95);
  auto& wide = company.add_account(1020, "Wide account");
  wide.currency_index = 1;
  wide.debit_total = 12345678901334.75;  // balance of 17 characters
  wide.debit_total_cur = 99999999999999;
  wide.first_entry = 1000000;
  wide.last_entry = 9999999;
  wide.movement_count = -32768;
  wide.monthly_movement[0] = 12345678;        // eight characters in a window of six
  wide.monthly_movement[1] = 1234567;         // seven: it takes the blank after it
  wide.monthly_movement[2] = 1.5e12f;         // 1'500'000'000'000.00
  wide.monthly_reference[2] = -1e12f;         // a share of -150 %
  wide.previous_year_balance = 1e15;
  EngineHarness engine(company);
  vosk.current_entry.entry_date = records::pack_date(20, 3, 2024);
  vosk.current_entry.debit_account = 1020;
  vosk.panel_slot = 1;
  EXPECT_TRUE(journal::show_account_panel(0));

  EXPECT_EQ(EngineHarness::row_text(18, 69, 96), "EUR " + std::string(16, '*') + " 1000000");
  EXPECT_EQ(EngineHarness::row_text(19, 39, 54), std::string(15, '*') + " ");
  EXPECT_EQ(EngineHarness::row_text(19, 89, 96), " 9999999");
  EXPECT_EQ(EngineHarness::row_text(20, 16, 29), "****** 1234567");
  EXPECT_EQ(EngineHarness::row_text(20, 35, 53), "***% " + std::string(14, '*'));
  EXPECT_EQ(EngineHarness::row_text(20, 55, 58), "  1%");
  EXPECT_EQ(EngineHarness::row_text(20, 74, 96), " " + std::string(15, '*') + " -32768");
}

TEST(JournalFrame, ColumnTitlesForAWideAndANarrowScreen) {
  EngineHarness engine(panel_company());
  journal::draw_journal_headings();
  std::string wide = padded(text_line(20), 6) + " " + padded(text_line(86), 7) + " " + padded(text_line(87), 7) + " " +
                     padded(text_line(23), 3) + " " + padded(text_line(166), 3) + " " + padded(text_line(157), 3) +
                     " " + padded(text_line(88), 30) + " " + padded(text_line(25), 8) + " " +
                     padded(text_line(102), 7) + " " + padded(text_line(131), 7) + " ";
  EXPECT_EQ(EngineHarness::row_text(4, 1, 91), wide);
  EXPECT_EQ(EngineHarness::attribute(50, 4), colour(981));

  ui::screen_width = 80;
  console::reset_screen();
  journal::draw_journal_headings();
  std::string narrow = padded(text_line(20), 6) + " " + padded(text_line(86), 7) + " " + padded(text_line(87), 7) +
                       " " + padded(text_line(23), 6) + " " + padded(text_line(88), 25) + " " +
                       padded(text_line(25), 8) + " " + padded(text_line(102), 15) + " ";
  EXPECT_EQ(EngineHarness::row_text(4, 1, 81), narrow);
  ui::screen_width = 96;
}

TEST(JournalFrame, WindowAndPanelAreasAreCleared) {
  EngineHarness engine(panel_company());
  auto fill = [] {
    console::set_attribute(0x07);
    for (int y = 1; y <= 25; ++y) {
      console::go_to(1, y);
      for (int x = 1; x <= 95; ++x) console::put_char('x');
    }
  };
  auto cleared = [](int y) { return EngineHarness::row_text(y, 1, 95) == std::string(95, ' '); };
  fill();
  journal::clear_journal_window();
  EXPECT_FALSE(cleared(4));
  for (int y = 5; y <= 16; ++y) EXPECT_TRUE(cleared(y)) << y;
  EXPECT_FALSE(cleared(17));
  fill();
  vosk.next_entry_number = 43;
  journal::clear_bottom_panel();
  EXPECT_FALSE(cleared(17));
  EXPECT_EQ(EngineHarness::row_text(17, 91, 95), "    4");
  for (int y = 18; y <= 23; ++y) EXPECT_TRUE(cleared(y)) << y;
  EXPECT_FALSE(cleared(24));
  EXPECT_EQ(EngineHarness::attribute(1, 18), colour(978));
}

}  // namespace
