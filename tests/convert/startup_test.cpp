// The data exchange program's start-up and main screen, end to end: the
// frame with its separator row, column titles, build line and entry count,
// the status row, the archive warning, the items without a function, the
// start-up failures, and its files taken from the current directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "convert/convert_run.h"
#include "records/packed_date.h"
#include "support/company_fixture.h"
#include "support/program_run.h"

namespace {

using convert_tests::convert_line;
using convert_tests::DataDir;
using convert_tests::run_convert;
using test_support::CompanyFixture;
using test_support::parse_snapshots;

// Two accounts and three entries from 1000 to 3000, dated the 1st to the 3rd of February 2024,
// with amounts 5, 10 and 15. The three entries give the count "    3" on the separator row.
CompanyFixture small_company() {
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(3000, "Sales");
  for (int i = 1; i <= 3; ++i) company.add_entry(records::pack_date(i, 2, 2024), 1000, 3000, 5.0 * i, "sale");
  // Called once after the last add_entry, so it works on all three entries.
  company.link_chains();
  return company;
}

TEST(ConvertStartup, MainScreen) {
  const DataDir dir(small_company());
  // The keys take a snapshot of the main screen and then choose item 0 to leave, so shots[0] is
  // the screen before any item runs.
  const auto result = run_convert(dir.path(), "<Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 1u);
  const auto& s = shots[0];
  // Text takes the row first and then a column range, while attribute takes the column first and
  // then the row. So attribute(1, 4) is the frame's top-left corner that text(4, 1, 1) reads.
  EXPECT_EQ(s.text(4, 1, 1), "┌");
  EXPECT_EQ(s.text(4, 96, 96), "┐");
  EXPECT_EQ(s.text(24, 1, 1), "└");
  EXPECT_EQ(s.attribute(1, 4), 0x1F);
  EXPECT_NE(s.text(4).find(" " + convert_line(0) + " "), std::string::npos) << "the title";
  EXPECT_EQ(s.text(19, 1, 2), "├═");
  EXPECT_EQ(s.text(19, 96, 96), "┤");
  const std::string separator_title = " " + convert_line(45) + " ";
  // The separator title is centred on column 48 using integer division. For example, a
  // 20-character title gives title_x = 48 - 10 = 38 and fills columns 38 to 57.
  const int title_x = 48 - static_cast<int>(separator_title.size()) / 2;
  EXPECT_EQ(s.text(19, title_x, title_x + static_cast<int>(separator_title.size()) - 1), separator_title);
  // The count is right-aligned in the five columns 91 to 95, and it matches the three entries of
  // small_company.
  EXPECT_EQ(s.text(19, 91, 95), "    3") << "the number of entries";
  EXPECT_EQ(s.attribute(95, 19), 0x1F);
  EXPECT_EQ(s.text(5, 2, 8), "Date   ") << "the column titles";
  EXPECT_EQ(s.attribute(2, 5), 0x43);
  EXPECT_NE(s.text(24).find(" 4-3-2022  version 006 "), std::string::npos) << "the build line";
  EXPECT_EQ(s.attribute(48, 24), 0x1F);
  // The status line is padded with spaces up to column 39, so any longer or leftover text would
  // fail the comparison.
  EXPECT_EQ(s.text(25, 1, 39), convert_line(13) + std::string(39 - convert_line(13).size(), ' '));
  EXPECT_EQ(s.attribute(1, 25), 0x0E);
  // This is the cell where the archive warning's box corner appears when the journal header marks
  // the archive.
  EXPECT_EQ(s.text(10, 20, 20), " ") << "no archive warning";
  EXPECT_EQ(s.attribute(50, 10), 0x1F) << "the frame's inside";
}

TEST(ConvertStartup, ArchiveWarningWhileEitherByteOfTheStateIsSet) {
  for (const int high_byte : {0, 1}) {
    CompanyFixture company = small_company();
    if (high_byte) {
      company.journal_header.reserved_111 = 1;
    } else {
      company.journal_header.archive_state = records::ArchiveState::imported;
    }
    const DataDir dir(company);
    const auto result = run_convert(dir.path(), "<Screen> \"0\"", true);
    ASSERT_EQ(result.exit_status, 0);
    // at(0) throws instead of reading past an empty list when no snapshot was taken.
    const auto s = parse_snapshots(result.screens).at(0);
    EXPECT_EQ(s.text(10, 20, 20), "┌") << high_byte;
    EXPECT_EQ(s.attribute(20, 10), 0x74);
    EXPECT_NE(s.text(10, 20, 60).find(convert_line(54)), std::string::npos);
    EXPECT_EQ(s.text(12, 30, 29 + static_cast<int>(convert_line(55).size())), convert_line(55));
    EXPECT_EQ(s.text(11, 61, 62), "  ") << "the shadow";
    EXPECT_EQ(s.attribute(61, 11), 0x00);
  }
}

TEST(ConvertStartup, ItemsWithoutAFunctionWarnOnTheLeft) {
  const DataDir dir(small_company());
  // Items 3 to 6, 8 and 9, then 10 to 12 through the cursor keys.
  const auto result = run_convert(dir.path(),
                                  "\"3\" \"4\" \"5\" \"6\" \"8\" \"9\" <Right> <Enter> <Right> <Enter> <Right> <Enter> \"0\"",
                                  true);
  EXPECT_EQ(result.exit_status, 0);
  std::string expected;
  // Nine bells and nine pauses are expected: one each for the six typed digits and the three
  // Enters on items reached with Right.
  for (int i = 0; i < 9; ++i) expected += "convert bell\nconvert pause 2\n";
  EXPECT_EQ(result.events, expected);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 2u);
  EXPECT_EQ(shots[0].reason, "pause");
  EXPECT_EQ(shots[0].text(25, 1, static_cast<int>(convert_line(32).size())), convert_line(32));
  EXPECT_EQ(shots[0].attribute(1, 25), 0x40);
}

// Each case starts from a fresh directory. The file is either removed or overwritten with "short",
// so its header cannot be read. Every case must end with status 255, and an empty message means
// the run must trace no events at all.
TEST(ConvertStartup, FailuresShowTheirMessageAndEndWithTheirCode) {
  struct Case {
    std::string what;
    std::string file;     // removed, or cut to a few bytes
    bool cut;
    std::string message;  // at (41, 25); empty: none
    int exit_status;
  };
  const std::vector<Case> cases = {
      {"company record missing", "DITTA.001", false, "file : DITTA.001!", 255},
      {"text file missing", "CONVERT.ENG", false, "file : CONVERT.ENG (FRA, GER..)!", 255},
      {"accounts missing", "MASDAT.001", false, convert_line(51), 255},
      {"accounts header unreadable", "MASDAT.001", true, "", 255},
      {"journal missing", "VOSKNA.001", false, convert_line(52), 255},
      {"journal header unreadable", "VOSKNA.001", true, convert_line(53), 255},
  };
  for (const Case& c : cases) {
    const DataDir dir(small_company());
    if (c.cut) {
      test_support::write_file(dir.file(c.file), "short");
    } else {
      std::remove(dir.file(c.file).c_str());
    }
    // Without a <Screen> key, the only snapshots are those taken by pauses.
    const auto result = run_convert(dir.path(), "\"0\"");
    EXPECT_EQ(result.exit_status, c.exit_status) << c.what;
    const auto shots = parse_snapshots(result.screens);
    if (c.message.empty()) {
      EXPECT_EQ(result.events, "") << c.what;
    } else {
      ASSERT_GE(shots.size(), 1u) << c.what;
      EXPECT_EQ(shots[0].reason, "pause") << c.what;
      // The message starts at column 41 of row 25. For example, "file : DITTA.001!" has 17
      // characters and fills columns 41 to 57.
      EXPECT_EQ(shots[0].text(25, 41, 40 + static_cast<int>(c.message.size())), c.message) << c.what;
    }
  }

  const DataDir dir(small_company());
  // Starting with an empty argument list also ends with 255.
  EXPECT_EQ(convert_tests::run_convert_with(dir.path(), {}, "\"0\"").exit_status, 255) << "no arguments";
}

TEST(ConvertStartup, DataFilesComeFromTheCurrentDirectoryWhateverTheDrive) {
  const DataDir dir(small_company());
  // Drive A: is not mapped to any directory: a program using the prefix
  // would not find its files.
  const auto result = convert_tests::run_convert_with(dir.path(), {"A:", "001", "ENG"}, "<Screen> \"0\"");
  // "001" matches the .001 suffix of the company files and "ENG" the CONVERT.ENG text file. Row 1
  // repeats the drive and company number before the name.
  EXPECT_EQ(result.exit_status, 0);
  const auto s = parse_snapshots(result.screens).at(0);
  EXPECT_NE(s.text(1).find("A: 001 Test Company Ltd, Springfield"), std::string::npos);
  // Three entries prove that the journal was read from the current directory despite the A:
  // prefix.
  EXPECT_EQ(s.text(19, 91, 95), "    3");
}

}  // namespace
