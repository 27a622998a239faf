// A report line built field by field writes what the printf formats of
// its fields write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/amounts.h"
#include "app/printout.h"
#include "app/report_line.h"
#include "records/company_record.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"
#include "ui/globals.h"

namespace {

// What reached the printout from a line that `fill` gathered (and wrote,
// with write_at_end) before the line went.
template <typename Fill>
std::string written(Fill fill, bool write_at_end = true) {
  // Each call works in its own temporary directory, so "lpt1" is a plain file there that is read
  // back at the end; both devices name it so whichever one the printout uses writes the same file.
  const test_support::TempDir dir;
  char old_dir[4096];
  EXPECT_NE(getcwd(old_dir, sizeof old_dir), nullptr);
  EXPECT_EQ(chdir(dir.path().c_str()), 0);
  std::strcpy(ui::company_record.printer_device_1, "lpt1");
  std::strcpy(ui::company_record.printer_device_2, "lpt1");
  {
    // The line sits in an inner scope so that it goes before the printout closes; whatever it
    // still holds then must reach the device, as the last test checks.
    app::Printout printout;
    EXPECT_TRUE(printout.open());
    {
      app::ReportLine line;
      fill(line);
      if (write_at_end) line.write();
    }
    EXPECT_TRUE(printout.close());
  }
  EXPECT_EQ(chdir(old_dir), 0);
  return test_support::read_file(dir.file("lpt1"));
}

// Formats into a 2048-character buffer, so each expected text built with it must stay shorter than
// that.
template <typename... Args>
std::string printed(const char* format, Args... args) {
  char text[2048];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

TEST(ReportLine, EachFieldIsWhatItsFormatPrints) {
  // The values include the ends of the 32-bit range and numbers wider than the field, where printf
  // widens the field instead of cutting the number.
  for (const long n : {0L, 7L, -5L, 12345L, 123456L, 1234567L, -1234567L, 2147483647L, -2147483647L - 1}) {
    EXPECT_EQ(written([n](app::ReportLine& l) { l.left_number(n, 6); }), printed("%-6ld", n)) << n;
    EXPECT_EQ(written([n](app::ReportLine& l) { l.number(n, 5); }), printed("%5ld", n)) << n;
  }
  // The 42-character text is cut to 25 by the precision of the first format but is written whole
  // by the other two, whose widths only pad.
  for (const char* text : {"", "EUR", "Entry 12", "A description longer than its field of 25"}) {
    EXPECT_EQ(written([text](app::ReportLine& l) { l.left_text(text, 25, 25); }), printed("%-25.25s", text)) << text;
    EXPECT_EQ(written([text](app::ReportLine& l) { l.left_text(text, 3); }), printed("%-3s", text)) << text;
    EXPECT_EQ(written([text](app::ReportLine& l) { l.right_text(text, 10); }), printed("%10s", text)) << text;
  }
  // The amount goes through format_amount and is then right-aligned in 13 places. Negative zero,
  // 1e300 and NaN check that no value breaks the match.
  for (const double value : {0.0, -0.0, 0.19, -1234567.5, 1234567890.5, 1e300, std::nan("")}) {
    EXPECT_EQ(written([value](app::ReportLine& l) { l.amount(value, 13, 2); }),
              printed("%13s", app::format_amount("%13.2lf", value)))
        << value;
    EXPECT_EQ(written([value](app::ReportLine& l) { l.fixed(value, 9, 6); }), printed("%9.6lf", value)) << value;
  }
}

// As a trace, 600 spaces, the 700 x's and "end" padded to 5 come first. The 700 x's right-aligned
// in 800 gain 100 leading spaces. Cut to 650 and padded to 900, they gain 250 trailing spaces.
// Together this is far more than one buffer holds.
TEST(ReportLine, ALineLongerThanItsBufferIsWrittenWhole) {
  const std::string text(700, 'x');
  const std::string out = written([&text](app::ReportLine& l) {
    l.spaces(600);
    l.text(text);
    l.left_text("end", 5);
    l.left_number(-42, 600);
    l.number(42, 600);
    l.right_text(text, 800);
    l.left_text(text, 900, 650);
    l.amount(-1234.5, 20, 2);
    l.text("\n");
  });
  EXPECT_EQ(out, std::string(600, ' ') + text + "end  " + printed("%-600ld", -42L) + printed("%600ld", 42L) +
                     std::string(100, ' ') + text + text.substr(0, 650) + std::string(250, ' ') +
                     printed("%20s", "-1'234.50") + "\n");
}

// The record is reset so that only slot 0 of the emphasis code is set; code() writes that slot's
// text between the two texts.
TEST(ReportLine, CodesOfTheActiveCodeSet) {
  ui::company_record = records::CompanyRecord{};
  test_support::put_printer_code(ui::company_record, 0, records::code_emphasis_on, "<E>");
  EXPECT_EQ(written([](app::ReportLine& l) {
              l.text("a");
              l.code(records::code_emphasis_on);
              l.text("b");
            }),
            "a<E>b");
}

// The text gathered after the explicit write is never written by the report itself, yet it still
// reaches the device when the line goes.
TEST(ReportLine, WhatALineGatheredReachesTheDeviceOnceEvenWhenTheReportDidNotWriteIt) {
  EXPECT_EQ(written(
                [](app::ReportLine& l) {
                  l.text("written\n");
                  l.write();
                  l.text("left in the line");
                },
                false),
            "written\nleft in the line");
  EXPECT_EQ(written([](app::ReportLine& l) { l.text("once\n"); }), "once\n") << "a written line is not written again";
}

}  // namespace
