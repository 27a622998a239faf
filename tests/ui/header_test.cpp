/*
 * Tests ui::draw_header, which reads the date and time, keeps them in system_date and system_time,
 * and fills the top rows of the screen. Row 1 holds the date at the left, a centred company line
 * and the time ending at the screen width. Row 3 holds message 0 with the screen size, and the
 * printer device with its profile numbers ending at the screen width. Rows 2 and 4 stay blank.
 * SetUp fixes the date and time through environment variables and fills the company record, path
 * prefix and company number that the header reads.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "console/screen.h"
#include "ui/globals.h"
#include "ui/header.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_attributes;
using ui_test::row_text;
using ui_test::test_colour;

class Header : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Fixed values make every row's text predictable; the final 1 overwrites any value already
    // set.
    setenv("TAVIRO_TODAY", "2022-03-05", 1);
    setenv("TAVIRO_NOW", "10:11:12", 1);
    std::strcpy(ui::path_prefix.data(), "C:");
    std::strcpy(ui::company_number.data(), "001");
    auto& company = ui::company_record;
    std::strcpy(company.address_lines[1], "Main Street 5");
    std::strcpy(company.address_lines[3], "Springfield");
    std::strcpy(company.printer_device_1, "lpt1");
    std::strcpy(company.printer_device_2, "lpt2");
    // Each profile has six numbers, which appear in row 3 as "(72,66,60,5,0,0)", followed by an
    // empty last member.
    company.printer_profiles[0] = records::PrinterProfile{72, 66, 60, 5, 0, 0, {}};
    company.printer_profiles[1] = records::PrinterProfile{80, 72, 66, 3, 1, 1, {}};
    set_message(0, "Journal");
  }
  void TearDown() override {
    // Removes the fixed date and time so they do not carry into other tests.
    unsetenv("TAVIRO_TODAY");
    unsetenv("TAVIRO_NOW");
    UiTest::TearDown();
  }
};

TEST_F(Header, RowsWithDateCompanyTimeTitleAndPrinter) {
  ui::draw_header();
  const std::string row1 = row_text(1);
  EXPECT_EQ(row1.substr(0, 11), "05-03-2022 ");
  // The time is nine cells wide with its leading space, so zero-based index 87 to 95 ends at
  // column 96.
  EXPECT_EQ(row1.substr(87, 9), " 10:11:12");  // ends at column 96
  const std::string company = "C: 001 Main Street 5, Springfield ";  // 34 characters
  // Column 48 - 34 / 2 = 31 is zero-based index 30.
  EXPECT_EQ(row1.substr(48 - 17 - 1, company.size()), company);   // column 48 - 34 / 2
  // Row 1 uses one header colour throughout, and rows 2 and 3 use another, both looked up through
  // test_colour.
  EXPECT_EQ(row_attributes(1, 1, 96), std::vector<int>(96, test_colour(964)));
  // The date and time read are kept for the program.
  EXPECT_EQ(ui::system_date.year, 2022);
  EXPECT_EQ(ui::system_date.month, 3);
  EXPECT_EQ(ui::system_date.day, 5);
  EXPECT_EQ(ui::system_time.hour, 10);
  EXPECT_EQ(ui::system_time.second, 12);

  EXPECT_EQ(row_text(2), std::string(96, ' '));
  EXPECT_EQ(row_attributes(2, 1, 96), std::vector<int>(96, test_colour(961)));

  const std::string row3 = row_text(3);
  EXPECT_EQ(row3.substr(0, 16), "Journal [96x25] ");
  const std::string printer = "lpt1(72,66,60,5,0,0)";
  // The printer text is right-aligned so that its last character falls on the final column.
  EXPECT_EQ(row3.substr(96 - printer.size()), printer);  // ends exactly at column 96
  EXPECT_EQ(row3.substr(16, 96 - 16 - printer.size()),
            std::string(96 - 16 - printer.size(), ' '));
  EXPECT_EQ(row_attributes(3, 1, 96), std::vector<int>(96, test_colour(961)));
  EXPECT_EQ(row_text(4), std::string(96, ' '));
}

TEST_F(Header, ActiveProfileChoosesTheDevice) {
  // Setting the active profile to 1 switches both the device name and the profile numbers to the
  // second set.
  ui::company_record.active_profile = 1;  // byte 4 bit 0 set: the second device
  ui::draw_header();
  const std::string printer = "lpt2(80,72,66,3,1,1)";
  EXPECT_EQ(row_text(3).substr(96 - printer.size()), printer);
}

TEST_F(Header, AnEightyColumnLayoutEndsAtColumn80) {
  // With a width of 80, everything right-aligned ends at column 80. Columns 81 to 96 are not
  // written and keep attribute 0x07.
  ui::screen_width = 80;
  ui::draw_header();
  EXPECT_EQ(row_text(1, 72, 80), " 10:11:12");
  EXPECT_EQ(row_text(1, 81, 96), std::string(16, ' '));
  EXPECT_EQ(console::cell_at(81, 1).attr, 0x07);
  EXPECT_EQ(row_text(3, 1, 15), "Journal [80x25]");
  EXPECT_EQ(row_text(3, 61, 80), "lpt1(72,66,60,5,0,0)");
}

TEST_F(Header, AddressSlotsWithoutTheirEndAreReadToTheirSize) {
  // Filling all 32 bytes leaves no terminator, so the header must stop at the slot size instead of
  // running on into the next field.
  std::memset(ui::company_record.address_lines[1], 'A', 32);  // no NUL in the slot
  ui::draw_header();
  EXPECT_NE(row_text(1).find(std::string(32, 'A') + ", Springfield "), std::string::npos);
}

}  // namespace
