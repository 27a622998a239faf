// The VAT journal's screen row of an entry keeps to the 96 columns of the
// screen whatever the record number: a number of six or seven digits takes
// the columns it needs beyond five from the amount's field before it, so
// the row never runs on into the next one, where the next entry's row
// would then start out of place.
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/echo_screen.h"
#include "support/record_fields.h"
#include "ui/globals.h"
#include "vat/lumbra_program.h"
#include "vat/vat_screen.h"

namespace {

std::string row_text(int y) {
  std::string text;
  for (int x = 1; x <= ui::screen_width; ++x) text += static_cast<char>(console::cell_at(x, y).ch);
  return text;
}

TEST(VatJournalLine, RecordNumbersPastFiveDigitsKeepTheRowWithinTheScreen) {
  ui::company_record = test_support::default_company_record();
  test_support::put_slot_text(ui::company_record.currency_codes[0], "EUR");
  struct Case {
    int n;
    double amount;
    const char* tail;  // columns 76 to 96: the amount and the record number
  };
  const Case cases[] = {
      {99999, 1234.5, "        1234.50 99999"},
      {100000, 1234.5, "       1234.50 100000"},
      {999999, -1234.5, "      -1234.50 999999"},
      {1000000, 1234.5, "      1234.50 1000000"},
      {1234567, 999999999.99, " 999999999.99 1234567"},
  };
  // The row below as it stands before anything is written.
  test_support::screen_after(1, 5, ui::screen_width, ui::screen_height - 4, 1, 1, [] {});
  const std::string next_row = row_text(6);
  for (const Case& c : cases) {
    records::JournalRecord e = test_support::echo_entry(1, 4100);
    e.vat_code = 1;
    e.amount = c.amount;
    // The list window of a screen run, rows 5 to 21, with the cursor at its
    // top left corner: the row is row 5, and the next row stays as it was.
    test_support::screen_after(1, 5, ui::screen_width, ui::screen_height - 4, 1, 1, [&] {
      lumbra::program().entry = e;
      lumbra::show_vat_journal_line(c.n);
    });
    const std::string row = row_text(5);
    EXPECT_EQ(row.substr(0, 30), "020224 4101    3001    101  1 ") << c.n;
    EXPECT_EQ(row.substr(75), c.tail) << c.n;
    EXPECT_EQ(row_text(6), next_row) << c.n << ": the row ran on into the next";
  }
}

// Numbers wider than their fields (accounts past seven digits, documents
// past six) take their columns from the description; an amount wider than
// its field fills it with '*'. The row stays 96 columns either way.
TEST(VatJournalLine, WideNumbersTakeTheirColumnsFromTheTextAndWideAmountsFillTheirField) {
  ui::company_record = test_support::default_company_record();
  test_support::put_slot_text(ui::company_record.currency_codes[0], "EUR");
  struct Case {
    std::int32_t debit, credit, document;
    double amount;
    int n;
    std::string row;
  };
  const auto text = [](int width) { return std::string("Entry 1") + std::string(width - 7, ' '); };
  const Case cases[] = {
      {1000, 3000, 42, 1234.5, 12,
       "020224 1000    3000    42     " + text(40) + " EUR         1234.50    12"},
      {1234567, 9999999, 123456, 99999999999.99, 99999,
       "020224 1234567 9999999 123456 " + text(40) + " EUR  99999999999.99 99999"},
      {1234567, 3000, 100000, 12345678901334.75, 1000000,
       "020224 1234567 3000    100000 " + text(40) + " EUR ************* 1000000"},
      {12345678, 2147483647, 1234567, -1234567890123.45, 100000,
       "020224 12345678 2147483647 1234567 " + text(35) + " EUR ************** 100000"},
  };
  for (const Case& c : cases) {
    records::JournalRecord e = test_support::echo_entry(1, 4100);
    e.vat_code = 0;
    e.debit_account = c.debit;
    e.credit_account = c.credit;
    e.document_number = c.document;
    e.amount = c.amount;
    test_support::screen_after(1, 5, ui::screen_width, ui::screen_height - 4, 1, 1, [&] {
      lumbra::program().entry = e;
      lumbra::show_vat_journal_line(c.n);
    });
    ASSERT_EQ(c.row.size(), 96u) << c.n;
    EXPECT_EQ(row_text(5), c.row) << c.n;
  }
}

}  // namespace
