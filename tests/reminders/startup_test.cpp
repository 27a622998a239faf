// Plomet's start-up, run end to end: the 80-column main screen, the start-up
// failures, the choice between the installation's and the company's
// address and info files, and the text-block file with its import.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plomet_run.h"
#include "records/packed_date.h"
#include "reminders/reminder_files.h"
#include "reminders/text_block_file.h"
#include "support/file_bytes.h"

namespace {

using reminders_tests::make_address;
using reminders_tests::plomet_line;
using test_support::CompanyFixture;
using test_support::parse_snapshots;
using test_support::TempDir;

// Three accounts and four entries, each posting from 1200 to 3000. With the two addresses of
// install_small, the counts row of the main screen reads 2, 3 and 4.
CompanyFixture small_company() {
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(1200, "Customer Rossi");
  company.add_account(3000, "Sales");
  // Entry i is dated i February 2024 with amount 5.0 * i, so the four amounts are 5, 10, 15 and
  // 20.
  for (int i = 1; i <= 4; ++i) company.add_entry(records::pack_date(i, 2, 2024), 1200, 3000, 5.0 * i, "sale");
  company.link_chains();
  return company;
}

// Writes two address records, for accounts 1200 and 1000, and an info file of two lines whose
// first line is empty; the tests that need a working installation start here.
void install_small(const TempDir& dir) {
  reminders_tests::install(dir, small_company(), {make_address(1200, {"Rossi SA"}), make_address(1000, {"Bank"})},
                           {"", "info one"});
}

// The block b of a text-block file image.
plomet::TextBlock block_at(const test_support::Bytes& bytes, int b) {
  plomet::TextBlock block{};
  // Block b starts at b times kTextBlockSize bytes into the image: with the 240-byte blocks the
  // tests expect, block 2 starts at byte 480. The caller keeps b below the number of whole blocks
  // the image holds.
  std::memcpy(&block, bytes.data() + static_cast<std::size_t>(b) * plomet::kTextBlockSize, sizeof block);
  return block;
}

TEST(PlometStartup, MainScreenIsEightyColumnsWithHeaderFrameAndCounts) {
  TempDir dir;
  CompanyFixture company = small_company();
  company.company.letter_options = 0x15;
  reminders_tests::install(dir, company, {make_address(1200, {"Rossi SA"}), make_address(1000, {"Bank"})}, {""});
  // The script takes a snapshot of the main menu with <Screen> and then leaves with 0, so shots[0]
  // is the main screen as first drawn.
  const auto result = reminders_tests::run_plomet(dir, "<Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 1u);
  const auto& s = shots[0];

  // The header box: drive, company and address lines 2 and 4 as its title,
  // printer status centred on row 3, date and time in its bottom border.
  EXPECT_EQ(s.text(1, 1, 1), "┌");
  EXPECT_EQ(s.text(1, 80, 80), "┐");
  EXPECT_NE(s.text(1).find(" C: 001 Test Company Ltd, Springfield  "), std::string::npos);
  EXPECT_EQ(s.text(3, 1, 1), "└");
  // The date field spans the twelve columns 3 to 14, with a space on each side of the
  // ten-character date.
  EXPECT_EQ(s.text(3, 3, 14), " 01-02-2024 ");
  EXPECT_EQ(s.text(3, 69, 78), " 10:00:00 ");
  const std::string printer = "lpt1(0,136,72,66,0,0)";
  // The printer status is 21 characters long, so centring it on column 40 puts it at columns 40 -
  // 10 = 30 to 50.
  EXPECT_EQ(s.text(3, 40 - 21 / 2, 40 - 21 / 2 + 20), printer);
  EXPECT_EQ(s.attribute(1, 1), reminders_tests::colour(company, 961));
  // The menu line is padded with spaces to fill the twelve columns 3 to 14.
  EXPECT_EQ(s.text(2, 3, 14), plomet_line(1) + std::string(12 - plomet_line(1).size(), ' ')) << "the menu bar";

  // The work-area frame with the divider, the build line and the counts.
  EXPECT_EQ(s.text(4, 1, 1), "┌");
  EXPECT_EQ(s.text(4, 80, 80), "┐");
  EXPECT_NE(s.text(4).find(" " + plomet_line(0) + " "), std::string::npos);
  EXPECT_EQ(s.attribute(1, 4), reminders_tests::colour(company, 994));
  EXPECT_EQ(s.text(21, 1, 1), "├");
  EXPECT_EQ(s.text(21, 80, 80), "┤");
  // The build line sits in the divider on row 21 from column 36, with a space on each side.
  EXPECT_EQ(s.text(21, 36, 37 + static_cast<int>(plomet_line(41).size())), " " + plomet_line(41) + " ");
  EXPECT_EQ(s.text(24, 1, 1), "└");
  EXPECT_NE(s.text(24).find(" 12-1-2017  version 002 "), std::string::npos);
  // Each count is right-aligned: the address count in columns 63 to 67, the other two in
  // six-column fields after it.
  EXPECT_EQ(s.text(22, 63, 79), "    2     3     4") << "addresses, accounts, entries";
  EXPECT_EQ(s.attribute(63, 22), reminders_tests::colour(company, 994));
  EXPECT_EQ(s.text(24, 71, 77), "PVR(21)");

  // Nothing beyond column 80; the prompt on row 25.
  EXPECT_EQ(s.text(1, 81, 96), std::string(16, ' '));
  EXPECT_EQ(s.text(12, 81, 96), std::string(16, ' '));
  // Row 25 is split in two: the prompt fills the left 40 columns and messages start at column 41.
  EXPECT_EQ(s.text(25, 1, 40), plomet_line(13) + std::string(40 - plomet_line(13).size(), ' '));
}

TEST(PlometStartup, ItemsWithoutAFunctionShowLineNineteenWithoutAPause) {
  TempDir dir;
  install_small(dir);
  // Items 3, 4, 5 and 9 each ring the bell, and each bell leaves a snapshot. The five shots are
  // therefore the four bells followed by the <Screen> at the end.
  const auto result = reminders_tests::run_plomet(dir, "\"3\" \"4\" \"5\" \"9\" <Screen> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.events, "plomet bell\nplomet bell\nplomet bell\nplomet bell\n") << "a bell each, never a pause";
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 5u);
  const std::string text = plomet_line(19);
  EXPECT_EQ(shots[0].text(25, 41, 40 + static_cast<int>(text.size())), text);
  EXPECT_EQ(shots[0].text(25, 1, 40), std::string(40, ' ')) << "the prompt was cleared first";
  // By the last snapshot the message half is blank again, so a message does not outlast its bell.
  EXPECT_EQ(shots[4].text(25, 41, 78), std::string(38, ' ')) << "blanked after the bell";
}

TEST(PlometStartup, FailuresShowTheirMessageAndEndWithTheirCode) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> damage;
    std::string text;  // the bottom row's text; empty: no message at all
    int exit_status;
  };
  // Builds a damage step that deletes one named file from the installation. The captured name
  // points at a string literal, so it outlives the lambda.
  const auto remove = [](const char* name) {
    return [name](const TempDir& d) { std::filesystem::remove(d.file(name)); };
  };
  // Each case damages one fresh installation and then runs only the 0 key. A directory named
  // PLOMET.DEF stands where the text-block file would be made. A MASDAT.001 of ten zero bytes ends
  // with 255 and no event at all, while a VOSKNA.001 of a hundred zero bytes shows a read/write
  // error.
  const std::vector<Case> cases = {
      {"company record missing", remove("DITTA.001"), "File DITTA.001 !", 255},
      {"text file missing", remove("PLOMET.ENG"), "File PLOMET.ENG !", 255},
      {"text-block file cannot be made",
       [](const TempDir& d) { std::filesystem::create_directory(d.file("PLOMET.DEF")); },
       plomet_line(55) + " PLOMET.DEF: other failure", 255},
      {"accounts file missing", remove("MASDAT.001"), plomet_line(56) + " MASDAT.001: file missing", 255},
      {"accounts header unreadable",
       [](const TempDir& d) { test_support::write_file(d.file("MASDAT.001"), std::string(10, '\0')); }, "", 255},
      {"journal file missing", remove("VOSKNA.001"), plomet_line(57) + " VOSKNA.001: file missing", 255},
      {"journal header unreadable",
       [](const TempDir& d) { test_support::write_file(d.file("VOSKNA.001"), std::string(100, '\0')); },
       plomet_line(58) + " VOSKNA.001: read/write error", 255},
      // The installation's file is looked for first, then the company's.
      {"no address file", remove("INDIR.DAT"), plomet_line(59) + " INDIR.001: file missing", 255},
      {"no info file", remove("INFO.DAT"), plomet_line(60) + " INFO.001: file missing", 255},
  };
  // A new TempDir for each case keeps one case's damage out of the next.
  for (const Case& c : cases) {
    TempDir dir;
    install_small(dir);
    c.damage(dir);
    const auto result = reminders_tests::run_plomet(dir, "\"0\"");
    EXPECT_EQ(result.exit_status, c.exit_status) << c.what;
    // An empty expected text means no bell and no snapshot, so only the exit status and the empty
    // event log are checked.
    if (c.text.empty()) {
      EXPECT_EQ(result.events, "") << c.what;
      continue;
    }
    EXPECT_EQ(result.events, "plomet bell\n") << c.what << ": the message has no pause";
    const auto shots = parse_snapshots(result.screens);
    ASSERT_EQ(shots.size(), 1u) << c.what;
    EXPECT_EQ(shots[0].reason, "bell") << c.what;
    // A message longer than the message half starts left of column 41.
    std::string row = shots[0].text(25, 1, 96);
    // Trims the row down to its text. On an all-blank row, find_first_not_of gives npos, and
    // std::min turns the erase into erase(0, size), which empties the row. The next line then gets
    // npos again, and erase(npos + 1) wraps to erase(0), so the row stays empty.
    row.erase(0, std::min(row.find_first_not_of(' '), row.size()));
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(row, c.text) << c.what;
  }

  // A run built by hand with an empty argument list. It must end with 0, ring nothing and leave no
  // PLOMET.DEF behind.
  TempDir dir;
  install_small(dir);
  test_support::ProgramRun run;
  run.program = "plomet";
  run.arguments = {};
  run.directory = dir.path();
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 0) << "no argument";
  EXPECT_EQ(result.events, "");
  EXPECT_FALSE(std::filesystem::exists(dir.file("PLOMET.DEF"))) << "nothing is done without arguments";
}

TEST(PlometStartup, InstallationFilesComeBeforeTheCompanysOwn) {
  struct Case {
    const char* what;
    bool installation_address, company_address, installation_info, company_info;
    std::string address_count;  // as shown at (63, 22)
  };
  // INDIR.DAT holds one address and INDIR.001 holds three, so the count shows which file was read:
  // 1 means the installation's and 3 the company's. The third case shows that the address file is
  // chosen on its own, whichever info file is found.
  const std::vector<Case> cases = {
      {"both address and info files of each kind", true, true, true, true, "    1"},
      {"only the company's address file", false, true, true, false, "    3"},
      {"only the company's info file", true, false, false, true, "    1"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // The company is written without install, so no address or info file exists until the case
    // writes one.
    small_company().write(dir.path());
    reminders_tests::install_plomet_texts(dir);
    if (c.installation_address) reminders_tests::write_address_file(dir.file("INDIR.DAT"), {make_address(1200, {"A"})});
    if (c.company_address)
      reminders_tests::write_address_file(dir.file("INDIR.001"),
                                          {make_address(1, {"B"}), make_address(2, {"C"}), make_address(3, {"D"})});
    if (c.installation_info) reminders_tests::write_info_file(dir.file("INFO.DAT"), {"x"});
    if (c.company_info) reminders_tests::write_info_file(dir.file("INFO.001"), {"y"});
    const auto result = reminders_tests::run_plomet(dir, "<Screen> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.what;
    const auto shots = parse_snapshots(result.screens);
    ASSERT_GE(shots.size(), 1u) << c.what;
    EXPECT_EQ(shots[0].text(22, 63, 67), c.address_count) << c.what;
  }
}

TEST(PlometStartup, AddressCountIsTakenOnlyAsFarAsTheFileHoldsRecords) {
  struct Case {
    std::int32_t header_count;
    std::string shown;
  };
  // The header's count is taken only up to the two records written: 50 and 2147483647 both show 2,
  // -7 shows 0, and 1 shows 1.
  for (const Case& c : std::vector<Case>{{50, "    2"}, {2147483647, "    2"}, {-7, "    0"}, {1, "    1"}}) {
    TempDir dir;
    small_company().write(dir.path());
    reminders_tests::install_plomet_texts(dir);
    reminders_tests::write_address_file(dir.file("INDIR.DAT"), {make_address(1200, {"A"}), make_address(1000, {"B"})},
                                        c.header_count);
    reminders_tests::write_info_file(dir.file("INFO.DAT"), {""});
    const auto result = reminders_tests::run_plomet(dir, "<Screen> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.header_count;
    EXPECT_EQ(parse_snapshots(result.screens)[0].text(22, 63, 67), c.shown) << c.header_count;
  }
}

TEST(PlometStartup, NewTextBlockFileHoldsBannerEmptyBlockOneAndPlaceholders) {
  TempDir dir;
  install_small(dir);
  ASSERT_EQ(reminders_tests::run_plomet(dir, "\"0\"").exit_status, 0);
  const auto bytes = test_support::read_file_bytes(dir.file("PLOMET.DEF"));
  // 256 blocks of 240 bytes, 61440 bytes in all.
  ASSERT_EQ(bytes.size(), 256u * 240u);
  const plomet::TextBlock banner = block_at(bytes, 0);
  for (int l = 0; l < 3; ++l) EXPECT_EQ(plomet::block_line(banner, l), plomet::banner_lines()[static_cast<std::size_t>(l)]);
  EXPECT_EQ(plomet::block_line(banner, 1).substr(0, 4), "    ");
  EXPECT_EQ(plomet::block_line(banner, 2).substr(0, 4), "    ");
  const plomet::TextBlock one = block_at(bytes, 1);
  // Block 1, the block an import fills, is created empty.
  for (int l = 0; l < 3; ++l) EXPECT_EQ(plomet::block_line(one, l), "");
  // Each of blocks 2 to 255 holds a placeholder naming its block number and line.
  EXPECT_EQ(plomet::block_line(block_at(bytes, 2), 0), "rec(2);line(0)");
  EXPECT_EQ(plomet::block_line(block_at(bytes, 255), 2), "rec(255);line(2)");
  // A line's bytes after its NUL are zero.
  EXPECT_EQ(bytes[2 * 240 + 14], 0);
  // A block line is 80 bytes, three to a block. "rec(2);line(0)" has 14 characters, so byte 14 of
  // block 2 is its NUL and byte 79 is the last byte of that line.
  EXPECT_EQ(bytes[2 * 240 + 79], 0);
}

TEST(PlometStartup, ImportFileLinesBecomeBlockOneOfANewFileAndTheImportIsGone) {
  TempDir dir;
  install_small(dir);
  const std::string long_line(100, 'x');
  // Four lines: one ending in CRLF, one with a byte above 127, one of 100 characters, and a fourth
  // that a three-line block has no room for.
  test_support::write_file(dir.file("PLOMET.001"), "Dear customer,\r\nCaf\xe9 au lait\n" + long_line + "\nfourth\n");
  ASSERT_EQ(reminders_tests::run_plomet(dir, "\"0\"").exit_status, 0);
  // The import file is removed once its lines are taken.
  EXPECT_FALSE(std::filesystem::exists(dir.file("PLOMET.001")));
  const auto bytes = test_support::read_file_bytes(dir.file("PLOMET.DEF"));
  ASSERT_EQ(bytes.size(), 256u * 240u);
  const plomet::TextBlock one = block_at(bytes, 1);
  // The CR of the CRLF ending is not kept in the line.
  EXPECT_EQ(plomet::block_line(one, 0), "Dear customer,");
  EXPECT_EQ(plomet::block_line(one, 1), "Caf") << "cut before the accented letter";
  EXPECT_EQ(plomet::block_line(one, 2), std::string(79, 'x')) << "cut to a block line, not continued";
  // The blocks other than block 1 still get their placeholders.
  EXPECT_EQ(plomet::block_line(block_at(bytes, 7), 1), "rec(7);line(1)");
}

// The event lines of a run with its file calls traced.
std::vector<std::string> traced_lines(TempDir& dir, const std::string& fail_io = "") {
  // Runs plomet with only the 0 key. TAVIRO_TRACE_IO turns each file call into an event line, and
  // a non-empty fail_io, such as sync:1, is passed in TAVIRO_FAIL_IO to make that call fail.
  test_support::ProgramRun run = test_support::company_program_run("plomet", dir.path(), "\"0\"");
  run.snapshot_on_bell = true;
  run.environment["TAVIRO_TRACE_IO"] = "1";
  if (!fail_io.empty()) run.environment["TAVIRO_FAIL_IO"] = fail_io;
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 0) << result.stderr_text;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits the events at each newline; any text after the last newline is not returned.
  for (std::size_t end; (end = result.events.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(result.events.substr(start, end - start));
  return lines;
}

// The import file goes only once the lines it gave are on the disk: the
// block file synced after its last write (and, when it was made now, its
// directory); a sync that fails keeps the import file for the next start.
TEST(PlometStartup, TheImportFileGoesOnlyOnceItsLinesAreOnTheDisk) {
  // With false, the import goes into a file this same run creates; with true, it goes into the
  // file an earlier run left.
  for (const bool existing : {false, true}) {
    TempDir dir;
    install_small(dir);
    if (existing) {
      ASSERT_EQ(reminders_tests::run_plomet(dir, "\"0\"").exit_status, 0);
    }
    test_support::write_file(dir.file("PLOMET.001"), "one\ntwo\n");
    const std::vector<std::string> lines = traced_lines(dir);
    // Returns the index of the first matching line, or lines.size() when none matches; the
    // ASSERT_LT below rules that out for the remove.
    const auto at = [&lines](const std::string& line) {
      return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto removed = at("plomet io remove PLOMET.001");
    ASSERT_LT(removed, static_cast<long>(lines.size())) << existing;
    // Finds the last write to PLOMET.DEF before the remove. The sync has to lie between that write
    // and the remove, so a sync that comes before a later write does not count.
    long last_write = -1;
    for (long i = 0; i < removed; ++i)
      if (lines[static_cast<std::size_t>(i)] == "plomet io write PLOMET.DEF") last_write = i;
    ASSERT_GE(last_write, 0) << existing;
    const auto synced = std::find(lines.begin() + last_write, lines.begin() + removed, "plomet io sync PLOMET.DEF");
    EXPECT_NE(synced, lines.begin() + removed) << existing << ": the block file synced before the import goes";
    // Only a newly made block file also needs its directory synced before the import goes.
    const auto directory = std::find(lines.begin() + last_write, lines.begin() + removed, "plomet io sync ./");
    EXPECT_EQ(directory != lines.begin() + removed, !existing) << existing << ": the directory of a new file";
    EXPECT_FALSE(std::filesystem::exists(dir.file("PLOMET.001"))) << existing;
  }

  TempDir dir;
  install_small(dir);
  ASSERT_EQ(reminders_tests::run_plomet(dir, "\"0\"").exit_status, 0);
  test_support::write_file(dir.file("PLOMET.001"), "one\ntwo\n");
  // With a sync made to fail, the trace shows the failure and no remove, and the import file is
  // left in place.
  const std::vector<std::string> lines = traced_lines(dir, "sync:1");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "plomet io-fail sync 1"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "plomet io remove PLOMET.001"), lines.end());
  EXPECT_TRUE(std::filesystem::exists(dir.file("PLOMET.001"))) << "kept for the next start";
}

TEST(PlometStartup, ImportIntoAnExistingFileReplacesBlockOneAndKeepsTheOthers) {
  TempDir dir;
  install_small(dir);
  ASSERT_EQ(reminders_tests::run_plomet(dir, "\"0\"").exit_status, 0);
  // An edited block 5 and banner, as a user would have them.
  auto bytes = test_support::read_file_bytes(dir.file("PLOMET.DEF"));
  const std::string edited = "Please pay within ten days.";
  std::memcpy(bytes.data() + 5 * 240, edited.c_str(), edited.size() + 1);
  // Writes nine bytes, "Our firm" and its NUL, over the start of the banner's first line.
  std::memcpy(bytes.data(), "Our firm", 9);
  test_support::write_file_bytes(dir.file("PLOMET.DEF"), bytes);
  test_support::write_file(dir.file("PLOMET.001"), "one\ntwo\n");

  // The second run imports into the existing, edited file.
  ASSERT_EQ(reminders_tests::run_plomet(dir, "\"0\"").exit_status, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("PLOMET.001")));
  const auto after = test_support::read_file_bytes(dir.file("PLOMET.DEF"));
  ASSERT_EQ(after.size(), bytes.size());
  const plomet::TextBlock one = block_at(after, 1);
  EXPECT_EQ(plomet::block_line(one, 0), "one");
  EXPECT_EQ(plomet::block_line(one, 1), "two");
  EXPECT_EQ(plomet::block_line(one, 2), "");
  EXPECT_EQ(plomet::block_line(block_at(after, 5), 0), edited);
  EXPECT_EQ(plomet::block_line(block_at(after, 0), 0), "Our firm");
  // Everything but block 1 is byte for byte as before.
  for (std::size_t i = 0; i < after.size(); ++i) {
    // Bytes 240 to 479 are block 1, the only block the import may change.
    if (i >= 240 && i < 480) continue;
    ASSERT_EQ(after[i], bytes[i]) << "byte " << i;
  }
}

}  // namespace
