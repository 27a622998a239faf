// The company record's sub-tables: bytes read from a file are checked
// before they choose a row, a set or a table entry.
#include <gtest/gtest.h>

#include "records/company_record.h"
#include "records/text_slot.h"
#include "support/record_fields.h"

namespace {

using namespace records;

// Two profiles that differ in every selected part: the device names, line widths 136 and 80, and a
// condensed code "S0" in set 0 and "S1" in set 1. Each getter's result therefore shows which row
// it read.
CompanyRecord two_printers() {
  CompanyRecord r{};
  test_support::put_slot_text(r.printer_device_1, "lpt1");
  test_support::put_slot_text(r.printer_device_2, "lpt2");
  r.printer_profiles[0] = PrinterProfile{2, 136, 72, 66, 0, 0, {0, 0}};
  r.printer_profiles[1] = PrinterProfile{5, 80, 70, 60, 1, 1, {0, 0}};
  test_support::put_printer_code(r, 0, code_condensed, "S0");
  test_support::put_printer_code(r, 1, code_condensed, "S1");
  return r;
}

// The one byte active_profile picks the geometry row, the device slot and, through that row's code
// set, the printer code set, so switching it to 1 moves all three together.
TEST(CompanyRecord, ActiveProfileChoosesDeviceGeometryAndCodeSetAtOnce) {
  CompanyRecord r = two_printers();
  r.active_profile = 0;
  EXPECT_EQ(active_printer_profile(r).line_width, 136);
  EXPECT_EQ(active_printer_device(r), "lpt1");
  EXPECT_EQ(printer_code_base(r), 0);
  EXPECT_EQ(printer_code(r, code_condensed), "S0");

  r.active_profile = 1;
  EXPECT_EQ(active_printer_profile(r).line_width, 80);
  EXPECT_EQ(active_printer_device(r), "lpt2");
  // Set 1 starts at base 20, the number of slots in a set; slot 20 of a set is refused further
  // down.
  EXPECT_EQ(printer_code_base(r), 20);
  EXPECT_EQ(printer_code(r, code_condensed), "S1");
}

// Selector bytes read from the file are range-checked. An active profile other than 0 or 1 falls
// back to row 0, and a code set other than 0 or 1 gives base 0 without moving the row.
TEST(CompanyRecord, DamagedSelectorBytesReadAsZero) {
  struct Case {
    std::uint8_t active_profile;
    std::uint8_t code_set;
    int row;
    int base;
  };
  // Worked: {2, 1, 0, 0} falls back to row 0, whose own code set is 0, so the code_set byte of row
  // 1 plays no part. {1, 200, 1, 0} keeps row 1, but its code set 200 reads as set 0.
  const Case cases[] = {{0, 0, 0, 0}, {1, 1, 1, 20}, {2, 1, 0, 0}, {255, 1, 0, 0}, {1, 2, 1, 0}, {1, 200, 1, 0}};
  for (const Case& c : cases) {
    CompanyRecord r = two_printers();
    r.active_profile = c.active_profile;
    r.printer_profiles[1].code_set = c.code_set;
    EXPECT_EQ(active_profile_row(r), c.row) << int(c.active_profile) << "/" << int(c.code_set);
    EXPECT_EQ(printer_code_base(r), c.base) << int(c.active_profile) << "/" << int(c.code_set);
  }

  CompanyRecord r{};
  r.class_section_map.rows[0][4] = Section::profit_and_loss;
  r.class_section_map.rows[1][4] = Section::balance_sheet;
  // The class map row is checked the same way. Row 1 is valid, while row 2 falls back to row 0, so
  // class 4 turns from balance sheet to profit and loss.
  r.class_map_row = 1;
  EXPECT_EQ(section_of_class(r, 4), Section::balance_sheet);
  r.class_map_row = 2;
  EXPECT_EQ(active_class_map_row(r), 0);
  EXPECT_EQ(section_of_class(r, 4), Section::profit_and_loss);
  // Class digits that are not digits have no section.
  EXPECT_EQ(section_of_class(r, -1), Section::not_reported);
  EXPECT_EQ(section_of_class(r, 10), Section::not_reported);
}

// Each code slot is 8 bytes, holding at most 7 characters and a NUL. The slot is filled with 'x'
// first to show that set_printer_code writes the terminator itself.
TEST(CompanyRecord, PrinterCodesFitSevenBytesAndOnlyValidSlots) {
  CompanyRecord r{};
  std::fill(std::begin(r.printer_codes[0].slots[3]), std::end(r.printer_codes[0].slots[3]), 'x');
  EXPECT_TRUE(set_printer_code(r, 0, 3, "1234567"));
  EXPECT_EQ(printer_code_in_set(r, 0, 3), "1234567");
  EXPECT_EQ(r.printer_codes[0].slots[3][7], '\0');

  // A code that leaves no room for the NUL is refused, and the slot keeps its old text. Set 2 and
  // slot 20 lie outside the table and are refused too.
  EXPECT_FALSE(set_printer_code(r, 0, 3, "12345678"));
  EXPECT_EQ(printer_code_in_set(r, 0, 3), "1234567");
  EXPECT_FALSE(set_printer_code(r, 2, 0, "A"));
  EXPECT_FALSE(set_printer_code(r, 0, 20, "A"));

  // A slot without its NUL is read as its 8 bytes, not into the next slot.
  std::fill(std::begin(r.printer_codes[0].slots[4]), std::end(r.printer_codes[0].slots[4]), 'y');
  EXPECT_EQ(printer_code_in_set(r, 0, 4), "yyyyyyyy");
  // Code indices outside a set's 20 slots, above or below, give empty text.
  EXPECT_EQ(printer_code(r, 20), "");
  EXPECT_EQ(printer_code(r, -1), "");
}

// The table holds 12 currencies, 0 to 11. Any index outside reads as an empty code and rate 0,
// whatever its size. An index of 12 or a code longer than 3 characters is refused, leaving the
// entry as it was.
TEST(CompanyRecord, CurrencyIndexOutsideTheTableIsEmpty) {
  CompanyRecord r{};
  ASSERT_TRUE(set_currency(r, 0, "EUR", 1.0));
  ASSERT_TRUE(set_currency(r, 11, "JPY", 160.5));
  EXPECT_EQ(currency_code(r, 0), "EUR");
  EXPECT_EQ(currency_rate(r, 11), 160.5);
  EXPECT_EQ(currency_code(r, 11), "JPY");
  for (int index : {-1, 12, 255, 32767}) {
    EXPECT_EQ(currency_code(r, index), "") << index;
    EXPECT_EQ(currency_rate(r, index), 0.0) << index;
  }
  EXPECT_FALSE(set_currency(r, 12, "USD", 1.1));
  EXPECT_FALSE(set_currency(r, 1, "USDX", 1.1));
  EXPECT_EQ(currency_code(r, 1), "");
  EXPECT_EQ(currency_rate(r, 1), 0.0);
}

TEST(CompanyRecord, VatRegisterSettings) {
  CompanyRecord r{};
  // A record whose class bytes are all zero reports no VAT codes in use.
  EXPECT_FALSE(vat_codes_in_use(r));
  // Register 0: digits 1 and 2 in byte 947, 3 and 4 in byte 949; register 1:
  // 5 and 6 in byte 948, 7 and 8 in byte 950.
  r.vat_register_classes[0] = 0x12;
  r.vat_register_classes[1] = 0x56;
  r.vat_register_classes[2] = 0x34;
  r.vat_register_classes[3] = 0x78;
  EXPECT_TRUE(vat_codes_in_use(r));
  // Class k of register g is a nibble of byte g + 2*(k/2), the high nibble for even k. For
  // example, register 0 with k 3 is the low nibble of vat_register_classes[2], 0x34, which gives
  // 4. Register 2 and k 4 are outside and read as 0.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(vat_register_class(r, 0, k), k + 1);
    EXPECT_EQ(vat_register_class(r, 1, k), k + 5);
  }
  EXPECT_EQ(vat_register_class(r, 2, 0), 0);
  EXPECT_EQ(vat_register_class(r, 0, 4), 0);

  // Setting rewrites one nibble only. For register 0, k 1 is the low nibble of byte 0, so 0x12
  // becomes 0x19. For register 1, k 2 is the high nibble of byte 3, so 0x78 becomes 0x08. The
  // value 16 does not fit a nibble and is refused.
  ASSERT_TRUE(set_vat_register_class(r, 0, 1, 9));
  EXPECT_EQ(r.vat_register_classes[0], 0x19);  // the high nibble stays
  ASSERT_TRUE(set_vat_register_class(r, 1, 2, 0));
  EXPECT_EQ(r.vat_register_classes[3], 0x08);
  EXPECT_FALSE(set_vat_register_class(r, 1, 2, 16));

  struct Case {
    std::uint8_t options;
    bool enabled0, credit0, enabled1, credit1, automatic;
  };
  // Register 1 tests the credit account unless bit 2 is set, so with no bits at all its credit
  // flag is already true. Register 0 tests the debit account unless bit 0 is set.
  const Case cases[] = {
      {0x00, false, false, false, true, false},
      {0x02, true, false, false, true, false},   // bit 1: register 0 on, tests the debit account
      {0x03, true, true, false, true, false},    // bit 0: register 0 tests the credit account
      {0x08, false, false, true, true, false},   // bit 3: register 1 on, tests the credit account
      {0x0C, false, false, true, false, false},  // bit 2: register 1 tests the debit account
      {0x10, false, false, false, true, true},   // bit 4: the automatic VAT line
  };
  for (const Case& c : cases) {
    r.vat_options = c.options;
    SCOPED_TRACE(int(c.options));
    EXPECT_EQ(vat_register_enabled(r, 0), c.enabled0);
    EXPECT_EQ(vat_register_tests_credit(r, 0), c.credit0);
    EXPECT_EQ(vat_register_enabled(r, 1), c.enabled1);
    EXPECT_EQ(vat_register_tests_credit(r, 1), c.credit1);
    EXPECT_EQ(vat_automatic_line(r), c.automatic);
  }
}

// pairs[side][k] holds the class digits that count as open items on that side. Side 0 or 1 chooses
// the row, and any other side has no open-item classes.
TEST(CompanyRecord, OpenItemClassesPerSide) {
  CompanyRecord r{};
  r.open_item_classes.pairs[0][0] = 1;  // debit side: class 1
  r.open_item_classes.pairs[1][1] = 2;  // credit side: class 2
  EXPECT_TRUE(is_open_item_class(r, 0, 1));
  EXPECT_FALSE(is_open_item_class(r, 1, 1));
  EXPECT_TRUE(is_open_item_class(r, 1, 2));
  EXPECT_FALSE(is_open_item_class(r, 0, 2));
  // A digit 0 in a pair names no class.
  EXPECT_FALSE(is_open_item_class(r, 0, 0));
  EXPECT_FALSE(is_open_item_class(r, 2, 1));
}

TEST(CompanyRecord, OptionBitsAndColours) {
  CompanyRecord r{};
  r.letter_options = letter_letterhead | letter_slip_at_end;
  EXPECT_TRUE(letter_option(r, letter_letterhead));
  EXPECT_TRUE(letter_option(r, letter_slip_at_end));
  EXPECT_FALSE(letter_option(r, letter_ruled_lines));
  EXPECT_FALSE(analysis_code_enabled(r));
  r.entry_options = 0xFE;  // bits 1 to 7 are not read
  EXPECT_FALSE(analysis_code_enabled(r));
  r.entry_options = 0x01;
  EXPECT_TRUE(analysis_code_enabled(r));

  // colour_attribute reads the table for field codes 960 to 1023. The codes just outside, 959 and
  // 1024, give 0x07 instead of reading beyond the table.
  r.colours = kDefaultColours;
  EXPECT_EQ(colour_attribute(r, 960), 0x02);
  EXPECT_EQ(colour_attribute(r, 1022), 0x0E);
  EXPECT_EQ(colour_attribute(r, 1023), 0x0F);
  EXPECT_EQ(colour_attribute(r, 959), 0x07);
  EXPECT_EQ(colour_attribute(r, 1024), 0x07);
  // Swapping in kMonochromeColours changes the value returned for the same field code.
  r.colours = kMonochromeColours;
  EXPECT_EQ(colour_attribute(r, 978), 0x0F);
}

}  // namespace
