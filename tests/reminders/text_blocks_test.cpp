// The text-block editor, the text-block list on screen and on the printer,
// and the barcode test print, end to end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plomet_run.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "reminders/barcode_print.h"
#include "reminders/reminder_files.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"

namespace {

using reminders_tests::make_address;
using reminders_tests::plomet_line;
using test_support::CompanyFixture;
using test_support::parse_snapshots;
using test_support::Snapshot;
using test_support::TempDir;

// One customer account, 1200, and a printer code set on the company record before it is written.
CompanyFixture company_with_rule() {
  CompanyFixture company;
  test_support::put_printer_code(company.company, 0, 8, "-");
  company.add_account(1200, "Customer");
  return company;
}

// Writes one address, for 1200, and an info file of a single empty line. A company other than the
// default can be passed, as the printer test does.
void install(const TempDir& dir, const CompanyFixture& company = company_with_rule()) {
  reminders_tests::install(dir, company, {make_address(1200, {"A"})}, {""});
}

// Returns the three lines of block b as one vector, so a whole block can be compared in one check;
// b must lie within the blocks the image holds.
std::vector<std::string> block_lines(const test_support::Bytes& bytes, int b) {
  plomet::TextBlock block{};
  std::memcpy(&block, bytes.data() + static_cast<std::size_t>(b) * plomet::kTextBlockSize, sizeof block);
  return {plomet::block_line(block, 0), plomet::block_line(block, 1), plomet::block_line(block, 2)};
}

TEST(TextBlockEditor, KeysAndTheLinesWritten) {
  struct Case {
    const char* what;
    std::string keys;  // after item 7
    int block;
    std::vector<std::string> lines;  // the block afterwards
  };
  const std::vector<Case> cases = {
      {"three new lines", "\"5\" <Enter> <Ctrl-X> \"Dear customer,\" <Enter> <Ctrl-X> \"please pay.\" <Tab> "
                          "<Ctrl-X> \"Thank you\" <Enter> ",
       5, {"Dear customer,", "please pay.", "Thank you"}},
      {"block 0 and 256 are asked again", "\"0\" <Enter> \"256\" <Enter> \"5\" <Enter> <Ctrl-X> \"x\" <Enter> "
                                          "<Enter> <Enter> ",
       5, {"x", "rec(5);line(1)", "rec(5);line(2)"}},
      {"an empty line is asked again", "\"5\" <Enter> <Ctrl-X> <Enter> <Ctrl-X> \"one\" <Enter> <Enter> <Enter> ",
       5, {"one", "rec(5);line(1)", "rec(5);line(2)"}},
      {"Up and Left go back a line", "\"5\" <Enter> <Ctrl-X> \"a\" <Enter> <Up> <Ctrl-X> \"b\" <Enter> "
                                     "<Home> <Left> <Ctrl-X> \"c\" <Enter> <Enter> <Ctrl-X> \"d\" <Enter> ",
       5, {"c", "rec(5);line(1)", "d"}},
      {"Left at the start of the first line takes it", "\"5\" <Enter> <Home> <Left> <Ctrl-X> \"two\" <Enter> <Enter> ",
       5, {"rec(5);line(0)", "two", "rec(5);line(2)"}},
      {"Up on the first line goes back to the block number",
       "\"5\" <Enter> <Ctrl-X> \"lost\" <Up> \"6\" <Enter> <Ctrl-X> \"six\" <Enter> <Enter> <Enter> ",
       6, {"six", "rec(6);line(1)", "rec(6);line(2)"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    install(dir);
    // A first run of 0 creates the file, so before holds the fresh placeholders.
    ASSERT_EQ(reminders_tests::run_plomet(dir, "\"0\"").exit_status, 0);
    const auto before = test_support::read_file_bytes(dir.file("PLOMET.DEF"));
    // Item 7 opens the editor, the case's keys follow, and a snapshot is taken once the menu is
    // back.
    const auto result = reminders_tests::run_plomet(dir, "\"7\" " + c.keys + "<Screen> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.what;
    const auto after = test_support::read_file_bytes(dir.file("PLOMET.DEF"));
    ASSERT_EQ(after.size(), before.size()) << c.what;
    EXPECT_EQ(block_lines(after, c.block), c.lines) << c.what;
    // Every block but the edited one must be unchanged byte for byte. In the last case this
    // includes block 5, whose typed line was abandoned.
    for (int b = 0; b < 256; ++b) {
      if (b == c.block) continue;
      EXPECT_EQ(std::memcmp(after.data() + b * 240, before.data() + b * 240, 240), 0) << c.what << ": block " << b;
    }
    const auto shots = reminders_tests::screen_snapshots(result);
    ASSERT_EQ(shots.size(), 1u) << c.what;
    EXPECT_EQ(reminders_tests::prompt_text(shots[0], 13), plomet_line(13))
        << c.what << ": back at the menu";
  }
}

TEST(TextBlockEditor, ShowsTheLinesAndEscLeavesTheFileUnchanged) {
  TempDir dir;
  install(dir);
  ASSERT_EQ(reminders_tests::run_plomet(dir, "\"0\"").exit_status, 0);
  const auto before = test_support::read_file_bytes(dir.file("PLOMET.DEF"));
  const auto result = reminders_tests::run_plomet(
      dir, "\"7\" <Screen> \"9\" <Enter> <Screen> <Ctrl-X> \"changed\" <Enter> <Screen> <Esc> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(test_support::read_file_bytes(dir.file("PLOMET.DEF")), before);
  const auto shots = reminders_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(reminders_tests::prompt_text(shots[0], 62), plomet_line(62));
  EXPECT_EQ(shots[0].text(5, 2, 79), std::string(78, ' ')) << "band 1 cleared, titles included";
  EXPECT_EQ(shots[1].text(18, 2, 15), "rec(9);line(0)");
  // Each block line fills columns 2 to 79, padded with spaces to 78 characters.
  EXPECT_EQ(shots[1].text(19, 2, 79), "rec(9);line(1)" + std::string(64, ' '));
  EXPECT_EQ(shots[1].text(20, 2, 15), "rec(9);line(2)");
  EXPECT_EQ(reminders_tests::prompt_text(shots[1], 63), plomet_line(63));
  EXPECT_EQ(shots[2].text(18, 2, 8), "changed");
  EXPECT_EQ(reminders_tests::prompt_text(shots[2], 64), plomet_line(64));
}

TEST(TextBlockList, OnScreenThreeBlocksAPage) {
  TempDir dir;
  install(dir);
  const auto result = reminders_tests::run_plomet(
      dir, "\"8\" \"s\" <Up> \"s\" \"2\" <Enter> <Left> \"2\" <Enter> \"4\" <Enter> <Screen> <Enter> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = reminders_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 2u);
  const Snapshot& page = shots[0];
  EXPECT_EQ(page.text(6, 2, 79), "rec(2);line(0)" + std::string(64, ' '));
  EXPECT_EQ(page.text(8, 2, 15), "rec(2);line(2)");
  std::string rule;
  // The rule is 75 box-drawing characters, followed by the block number right-aligned in three
  // columns.
  for (int i = 0; i < 75; ++i) rule += "─";
  EXPECT_EQ(page.text(9, 2, 79), rule + "  2");
  EXPECT_EQ(page.text(10, 2, 15), "rec(3);line(0)");
  EXPECT_EQ(page.text(13, 2, 79), rule + "  3");
  // Block 3 ends at row 13 and row 14 stays blank, so block 4 waits for the next page.
  EXPECT_EQ(page.text(14, 2, 79), std::string(78, ' '));
  // Rows 22 and 23 show the first and last block asked for.
  EXPECT_EQ(page.text(22, 2, 4), "  2");
  EXPECT_EQ(page.text(23, 2, 4), "  4");
  EXPECT_EQ(reminders_tests::prompt_text(page, 17), plomet_line(17));
  const Snapshot& last = shots[1];
  EXPECT_EQ(last.text(6, 2, 15), "rec(4);line(0)");
  EXPECT_EQ(last.text(9, 2, 79), rule + "  4");
  // Block 4 fills rows 6 to 9 and nothing follows it.
  EXPECT_EQ(last.text(10, 2, 79), std::string(78, ' '));
  EXPECT_EQ(reminders_tests::prompt_text(last, 13), plomet_line(13));
}

TEST(TextBlockList, PrintedSixteenBlocksFillAPage) {
  TempDir dir;
  install(dir);
  ASSERT_EQ(reminders_tests::run_plomet(dir, "\"8\" \"p\" \"1\" <Enter> \"16\" <Enter> \"0\"").exit_status, 0);
  const std::string printed = test_support::read_file(dir.file("lpt1"));
  // expect_golden compares the whole printout with the stored text_list_16.txt.
  reminders_tests::expect_golden(printed, "text_list_16.txt");
  // A full page closes with 80 dashes and the ./.. line. The sixteenth block fills the page, so
  // the print ends that way.
  const std::string page_end = std::string(80, '-') + "\n./..\n";
  ASSERT_GE(printed.size(), page_end.size());
  EXPECT_EQ(printed.substr(printed.size() - page_end.size()), page_end) << "after the sixteenth block";
  // In print, each block's rule is 75 dashes, a space and the block number, here 16.
  EXPECT_NE(printed.find(std::string(75, '-') + " 16\n"), std::string::npos);
}

TEST(TextBlockList, PrintedRangesOfZeroAndAFirstBlockAboveTheLast) {
  TempDir dir;
  install(dir);
  ASSERT_EQ(reminders_tests::run_plomet(dir, "\"8\" \"p\" \"9\" <Enter> \"3\" <Enter> \"0\"").exit_status, 0);
  EXPECT_EQ(test_support::read_file(dir.file("lpt1")), plomet_line(0) + "\n" + std::string(80, '-') + "\n");

  // Enter on the empty field brings back the 0 it was given, a second
  // Enter takes it.
  ASSERT_EQ(reminders_tests::run_plomet(dir, "\"8\" \"p\" <Enter> <Enter> <Enter> <Enter> \"0\"").exit_status, 0);
  const std::string all = test_support::read_file(dir.file("lpt1"));
  EXPECT_EQ(all.find("rec(0);"), std::string::npos);
  EXPECT_NE(all.find(std::string(75, '-') + "  1\n"), std::string::npos) << "0 for the first block means 1";
  EXPECT_NE(all.find("rec(255);line(2)"), std::string::npos) << "0 for the last means 255";
  int breaks = 0;
  // Counts each ./.. line, searching on from one past the last one found.
  for (std::size_t at = all.find("./..\n"); at != std::string::npos; at = all.find("./..\n", at + 1)) ++breaks;
  // 255 blocks at 16 a page gives 15 pages of 16, or 240 blocks, each closed by ./..; the last 15
  // blocks end the print without one.
  EXPECT_EQ(breaks, 15) << "255 blocks: fifteen full pages and a last one of fifteen";
}

// A block the file does not hold whole stops the list with the message
// naming the file: another block's lines never stand under its number, and
// a printed list ends with the line that says it is incomplete.
TEST(TextBlockList, ABlockThatCannotBeReadStopsTheList) {
  // Message 71 followed by the file name, shown at the bell.
  const std::string message = plomet_line(71) + " PLOMET.DEF";
  for (const bool printed : {false, true}) {
    TempDir dir;
    install(dir);
    ASSERT_EQ(reminders_tests::run_plomet(dir, "\"0\"").exit_status, 0);
    auto bytes = test_support::read_file_bytes(dir.file("PLOMET.DEF"));
    // 10 * 240 + 100 = 2500 bytes: blocks 0 to 9 whole, and only 100 of block 10's 240 bytes.
    bytes.resize(10 * 240 + 100);  // blocks 0 to 9 and a torn block 10
    test_support::write_file_bytes(dir.file("PLOMET.DEF"), bytes);
    // Blocks 9 to 11: on screen a pause after block 9, then block 10 cannot be read.
    const std::string keys = printed ? "\"8\" \"p\" \"9\" <Enter> \"11\" <Enter> <Screen> \"0\""
                                     : "\"8\" \"s\" \"9\" <Enter> \"11\" <Enter> <Enter> <Screen> \"0\"";
    const auto result = reminders_tests::run_plomet(dir, keys);
    ASSERT_EQ(result.exit_status, 0) << printed;
    const auto shots = parse_snapshots(result.screens);
    // Each run leaves two snapshots: the bell of the message, then the <Screen> at the menu.
    ASSERT_EQ(shots.size(), 2u) << printed;
    EXPECT_EQ(shots[0].reason, "bell");
    EXPECT_EQ(shots[0].text(25, 41, 40 + static_cast<int>(message.size())), message) << printed;
    const Snapshot& after = shots[1];
    EXPECT_EQ(reminders_tests::prompt_text(after, 13), plomet_line(13)) << "back at the menu";
    if (!printed) {
      EXPECT_EQ(after.text(6, 2, 79), std::string(78, ' ')) << "no block shown under number 10";
      continue;
    }
    const std::string list = test_support::read_file(dir.file("lpt1"));
    // Block 9's last line is padded to 78 characters (14 + 64), then comes its rule with the
    // number 9.
    const std::string nine = "rec(9);line(2)" + std::string(64, ' ') + "\n" + std::string(75, '-') + "  9\n";
    EXPECT_NE(list.find(nine), std::string::npos) << list;
    // Nothing is printed under number 10.
    EXPECT_EQ(list.find(" 10\n"), std::string::npos) << list;
    const std::string end = "\n" + plomet_line(72) + " PLOMET.DEF\n";
    ASSERT_GE(list.size(), end.size());
    EXPECT_EQ(list.substr(list.size() - end.size()), end) << list;
  }
}

TEST(BarcodeTest, PrintsFourCodesWithHeightsSevenToTen) {
  // The code is a 7, then the account in six digits, then the invoice in five: 1234 and 56 give 7,
  // 001234, 00056.
  EXPECT_EQ(plomet::barcode_code(1234, 56), "700123400056");
  EXPECT_EQ(plomet::barcode_code(999999, 99999), "799999999999");
  // 9999999 gives 7, 9999999, 00056, thirteen digits in all.
  EXPECT_EQ(plomet::barcode_code(9999999, 56), "7999999900056") << "a seven-digit account whole";

  TempDir dir;
  install(dir);
  const auto result = reminders_tests::run_plomet(
      dir, "\"6\" <Screen> \"1234\" <Enter> <Screen> \"56\" <Enter> \"99\" <Esc> \"3\" <Up> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  // One pass for each height from 7 to 10. Each pass has the same eight bytes with the height as
  // the sixth, then the code and a CR, then 40 spaces and a line naming the height, width 3 and
  // type 2, then four line feeds and a CR.
  std::string expected;
  for (int height = 7; height <= 10; ++height) {
    expected += std::string{27, 20, 18, 'R', '2', static_cast<char>(height), 3, 4};
    expected += "700123400056\r";
    expected += std::string(40, ' ') + "hgt.: " + std::to_string(height) + " width: 3 type: 2\n\n\n\n\r";
  }
  EXPECT_EQ(test_support::read_file(dir.file("lpt1")), expected);
  const auto shots = reminders_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 3u);
  // The three snapshots are the account prompt, the invoice prompt with the account entered, and
  // the last screen, which shows 2 at row 11, column 40.
  EXPECT_EQ(shots[0].text(25, 1, 7), "ACCOUNT");
  EXPECT_EQ(shots[1].text(25, 1, 11), "INVOICE NO.");
  EXPECT_EQ(shots[1].text(7, 2, 8), "   1234") << "the account field holds seven digits";
  EXPECT_EQ(shots[2].text(11, 40, 40), "2");
}

TEST(BarcodeTest, APrinterThatCannotBeOpenedShowsLineSixtyOne) {
  CompanyFixture company = company_with_rule();
  // The printer device names a file inside a folder that does not exist, so opening the printer
  // fails.
  test_support::put_slot_text(company.company.printer_device_1, "no-such-folder/lpt1");
  TempDir dir;
  install(dir, company);
  const auto result = reminders_tests::run_plomet(dir, "\"6\" \"1\" <Enter> \"2\" <Enter> <Enter> <Enter> \"8\" \"p\" <Enter> <Enter> <Enter> <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(reminders_tests::messages_shown(result, 61), 2) << "the barcode test and the printed list";
}

}  // namespace
