// The page frame of printed reports, against a golden file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/printout.h"
#include "app/program_profile.h"
#include "console/io_result.h"
#include "console/console.h"
#include "console/script_backend.h"
#include "program_profiles.h"
#include "records/company_record.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace {

using test_support::read_file;
using test_support::TempDir;

struct ScriptEnded {};

void set_message(int n, const char* text) {
  auto& table = ui::message_table();
  std::snprintf(table.lines[static_cast<std::size_t>(n)].data(), ui::kMessageSlotSize, "%s", text);
  if (table.count <= n) table.count = n + 1;
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console::init_with_backend("report-test", console::make_memory_script_backend("", [] { throw ScriptEnded{}; }));
    // The journal program's profile: its line for a device that cannot be opened.
    app::use_program_profile(*program_profiles::profile_named("vosk"));
    ASSERT_NE(getcwd(old_dir, sizeof old_dir), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    ui::company_record = records::CompanyRecord{};
    auto& c = ui::company_record;
    std::strcpy(c.printer_device_1, "lpt1");
    std::strcpy(c.printer_device_2, "lpt2");
    c.printer_profiles[0] = records::PrinterProfile{0, 80, 72, 66, 0, 0, {0, 0}};
    for (int slot = 0; slot < 20; ++slot)
      test_support::put_printer_code(c, 0, slot, slot == 8 ? "=" : "<" + std::to_string(slot) + ">");
    set_message(70, "the device failed");
    set_message(71, "continued");
  }
  void TearDown() override { ASSERT_EQ(chdir(old_dir), 0); }

  // A report of n lines with a two-line page header.
  bool write_report(int lines) {
    app::Printout printout;
    printout.continuation_line = 71;
    printout.page_header = [](app::Printout& p) {
      p.write_margin();
      app::report_print("HEADER page %d\n", p.page_number);
      p.write_margin();
      app::report_code(records::code_title_on);
      app::report_print("Title");
      app::report_code(records::code_title_off);
      app::report_print("\n");
    };
    if (!printout.open()) return false;
    printout.start_job();
    printout.write_page_header();
    for (int i = 1; i <= lines; ++i) {
      printout.write_margin();
      app::report_print("line %d\n", i);
      printout.end_line();
    }
    printout.end_job();
    return printout.close();
  }

  TempDir dir;
  char old_dir[4096];
};

TEST_F(ReportTest, PagesBreakAtTheLastPrintedLineAsTheGoldenFileShows) {
  ASSERT_TRUE(write_report(120));
  const std::string golden_path = std::string(SUITE_SOURCE_DIR) + "/tests/app/golden/report_72_66.txt";
  if (std::getenv("SUITE_UPDATE_GOLDEN")) test_support::write_file(golden_path, read_file(dir.file("lpt1")));
  const std::string golden = read_file(golden_path);
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(read_file(dir.file("lpt1")), golden);
}

TEST_F(ReportTest, MarginsWideLinesAndTheSecondDevice) {
  auto& profile = ui::company_record.printer_profiles[0];
  profile.line_width = 136;
  profile.left_margin = 2;
  profile.flags = 1;
  ASSERT_TRUE(write_report(1));
  const std::string out = read_file(dir.file("lpt2"));
  EXPECT_FALSE(test_support::read_file(dir.file("lpt1")).size()) << "nothing on the first device";
  EXPECT_EQ(out.substr(0, 12), "<9><10>\n\n\n  ") << "no condensed code at 136 columns; margin of 2";
  EXPECT_EQ(out.substr(out.size() - 9), "\n\n<3><11>");
}

TEST_F(ReportTest, ADeviceThatCannotBeOpenedWritesNothing) {
  std::strcpy(ui::company_record.printer_device_1, "no-such-dir/lpt1");
  const int bells = console::bell_count();
  EXPECT_FALSE(write_report(3));
  EXPECT_EQ(console::bell_count(), bells + 1) << "the failure message";
  app::Printout printout;
  EXPECT_FALSE(printout.open());
  EXPECT_FALSE(printout.is_open()) << "no device is left open";
  app::report_print("nowhere");  // written into no printout: nothing happens
}

TEST_F(ReportTest, AWriteErrorIsReportedNotPassedAsSuccess) {
  std::strcpy(ui::company_record.printer_device_1, "/dev/full");
  const int bells = console::bell_count();
  EXPECT_FALSE(write_report(200));
  EXPECT_EQ(console::bell_count(), bells + 1);
}

TEST_F(ReportTest, ACounterThatStartsPastTheBreakLineStillBreaks) {
  // 20 lines a page with 10 printed: top margin 5, the counter starts at 15,
  // past the break line 20 - 5 - 1 = 14; every line breaks the page.
  auto& profile = ui::company_record.printer_profiles[0];
  profile.page_length = 20;
  profile.printed_lines = 10;
  ASSERT_TRUE(write_report(2));
  const std::string out = read_file(dir.file("lpt1"));
  EXPECT_NE(out.find("HEADER page 3"), std::string::npos);
  EXPECT_EQ(out.find("HEADER page 4"), std::string::npos);
}

// One printout is open at a time: the writers write into the one opened
// last, a printout that goes is closed with what it was given, and one that
// a failed read ended says nothing more at its close.
TEST_F(ReportTest, TheWritersWriteIntoTheOpenPrintoutUntilItCloses) {
  {
    app::Printout first;
    ASSERT_TRUE(first.open());
    app::report_print("first");
    app::Printout second;
    std::strcpy(ui::company_record.printer_device_1, "lpt2");
    ASSERT_TRUE(second.open());
    EXPECT_FALSE(first.is_open()) << "opening another closed it";
    app::report_print("second");
  }
  EXPECT_EQ(read_file(dir.file("lpt1")), "first");
  EXPECT_EQ(read_file(dir.file("lpt2")), "second") << "closed when it went";

  app::Printout stopped;
  ASSERT_TRUE(stopped.open());
  app::report_print("part");
  const console::IoResult failure = console::IoResult::failure(console::IoCall::read, "/data/VOSKNA.001", EIO);
  EXPECT_TRUE(app::end_open_printout_incomplete(failure));
  EXPECT_FALSE(stopped.is_open());
  const int bells = console::bell_count();
  EXPECT_FALSE(stopped.close()) << "it was not written whole";
  EXPECT_EQ(console::bell_count(), bells) << "and has said so already";
  app::report_print("after");
  EXPECT_EQ(read_file(dir.file("lpt2")).substr(0, 5), "part\n");
  EXPECT_EQ(read_file(dir.file("lpt2")).find("after"), std::string::npos);
}

// The printout gathers what the writers give it and hands it on in large
// pieces: a report far longer than one piece reaches the device whole and
// in the order written, and what is still gathered when the program ends
// with the printout open (a key script run out in the middle of a report)
// reaches it too, as the stream's own buffer would have.
TEST_F(ReportTest, WhatIsWrittenReachesTheDeviceWholeInOrderAndAtTheExit) {
  std::string expected;
  {
    app::Printout printout;
    ASSERT_TRUE(printout.open());
    for (int i = 0; i < 20000; ++i) {
      app::report_print("%05d|", i);
      app::report_spaces(i % 37);
      app::report_rule_characters(i % 5);
      app::report_write("end\n");
      expected += std::to_string(100000 + i).substr(1) + "|" + std::string(static_cast<std::size_t>(i % 37), ' ') +
                  std::string(static_cast<std::size_t>(i % 5), '=') + "end\n";
    }
    app::report_spaces(200000);
    expected += std::string(200000, ' ');
    EXPECT_TRUE(printout.close());
  }
  EXPECT_EQ(read_file(dir.file("lpt1")), expected);

  EXPECT_EXIT(
      {
        app::Printout printout;
        if (!printout.open()) std::_Exit(3);
        app::report_print("left open");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_file(dir.file("lpt1")), "left open");
}

}  // namespace
