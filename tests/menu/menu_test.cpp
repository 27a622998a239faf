// The program menu: starting programs with their arguments, the run log
// lines of every start and return, the item marks, the note line and the
// item editor.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "menu/menu_test_support.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace {

using menu_test::login_keys;
using menu_test::prepare_installation;
using menu_test::run_taviro;
using test_support::parse_snapshots;
using test_support::read_file;
using test_support::TempDir;

const std::string kLogin = login_keys("", "001", "anna", "pw");
const std::string kLeave = "\"0\" <Enter>";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// An installation with company 001 (password "pw") and the recording
// stand-in under the name of the journal program, item 1 of the menu.
void prepare_company(const TempDir& dir, const std::string& language = "ENG") {
  prepare_installation(dir.path());
  test_support::CompanyFixture company;
  test_support::put_slot_text(company.company.login_password, "pw");
  test_support::put_slot_text(company.company.language_code, language);
  company.write(dir.path());
  // Links the built record_arguments program into the data directory under the name vosk, the
  // command of item 1, so each start appends one line "vosk|C:|001|ENG" (its name and three
  // arguments) to ARGUMENTS.LOG.
  std::filesystem::create_symlink(test_support::built_program("record_arguments"), dir.file("vosk"));
}

// Builds one expected CRON.TAB line from a flag letter and the item number, with the date, time,
// drive, company, language and user fields fixed; for example log_line('S', 1) ends in
// ";001;ENG;1;anna".
std::string log_line(char flag, int item, const std::string& language = "ENG") {
  return std::string(1, flag) + ";01-02-2024;10:00:00;C:;001;" + language + ";" + std::to_string(item) + ";anna";
}

TEST(ProgramMenu, AnItemStartsItsProgramWithTheThreeArgumentsAndEveryStepIsLogged) {
  TempDir dir;
  prepare_company(dir);
  const auto result = run_taviro(dir.path(), kLogin + "\"1\" <Enter> " + kLeave,
                                 {{"TAVIRO_TODAY", "2024-02-01"}, {"TAVIRO_NOW", "10:00:00"}});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(read_file(dir.file("ARGUMENTS.LOG")), "vosk|C:|001|ENG\n");
  // B opens the run, S carries the chosen item, E follows the program's return and Q closes the
  // menu; only the S lines carry an item number, the others carry 0.
  EXPECT_EQ(lines_of(read_file(dir.file("CRON.TAB"))),
            (std::vector<std::string>{log_line('B', 0), log_line('S', 1), log_line('E', 0), log_line('Q', 0)}));
  // A start that succeeds rings no bell.
  EXPECT_EQ(menu_test::count_events(result.events, "taviro bell"), 0);
}

TEST(ProgramMenu, AMissingProgramRingsTheBellAndTheMenuComesBack) {
  TempDir dir;
  prepare_company(dir);
  // Item 9 names the rebuild program, which is not in the directory.
  const auto result = run_taviro(dir.path(), kLogin + "\"9\" <Enter> <Screen> " + kLeave);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(menu_test::count_events(result.events, "taviro bell"), 1);
  // The S line is logged before the start is tried, and the E line still follows even though no
  // program ran.
  EXPECT_EQ(lines_of(read_file(dir.file("CRON.TAB"))),
            (std::vector<std::string>{log_line('B', 0), log_line('S', 9), log_line('E', 0), log_line('Q', 0)}));
  const auto shots = parse_snapshots(result.screens);
  // Row 5, columns 3 to 20, holds item 1's title, so the last snapshot proves the menu was drawn
  // again after the bell.
  EXPECT_EQ(shots.back().text(5, 3, 20), "1  - Journal entry");
}

TEST(ProgramMenu, EnterTwiceStartsTheLastItemAgainAndF8ChangesCompany) {
  TempDir dir;
  prepare_company(dir);
  // "1" Enter starts item 1; the next two Enters on the empty field start it again, giving two
  // argument lines. F8 then leaves for the login, where Esc ends the program and Q is still
  // logged.
  const auto result = run_taviro(dir.path(), kLogin + "\"1\" <Enter> <Enter> <Enter> <F8> <Screen> <Esc>");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(read_file(dir.file("ARGUMENTS.LOG")), "vosk|C:|001|ENG\nvosk|C:|001|ENG\n");
  EXPECT_EQ(lines_of(read_file(dir.file("CRON.TAB"))),
            (std::vector<std::string>{log_line('B', 0), log_line('S', 1), log_line('E', 0), log_line('S', 1),
                                      log_line('E', 0), log_line('Q', 0)}));
  const auto shots = parse_snapshots(result.screens);
  // Row 25, columns 1 to 12, holds the login screen's first prompt.
  EXPECT_EQ(shots.back().text(25, 1, 12), "Drive letter") << "F8 shows the login screen";
}

TEST(ProgramMenu, ItemsWithoutACommandAndNumbersWithoutAnItem) {
  TempDir dir;
  prepare_company(dir);
  // Item 2 keeps its title and loses its command: its S line, its title on
  // row 23, nothing started and no E line. 45 names no item: a bell only.
  {
    // Index 81 is item 2's command line, as the F9 test below shows; clearing it and writing every
    // line back with a newline leaves the title in place.
    std::vector<std::string> texts = lines_of(read_file(dir.file("TAVIRO.ENG")));
    texts.at(81).clear();
    std::string joined;
    for (const auto& t : texts) joined += t + "\n";
    test_support::write_file(dir.file("TAVIRO.ENG"), joined);
  }
  // The first "2" Enter logs S and starts nothing, and the snapshot comes right after it. "45"
  // only rings the bell and logs nothing. The second "2" logs another S. No E line follows either
  // S.
  const auto result = run_taviro(dir.path(), kLogin + "\"2\" <Enter> <Screen> \"45\" <Enter> \"2\" <Enter> " + kLeave);
  EXPECT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  EXPECT_EQ(shots.back().text(23, 2, 18), "Chart of accounts");
  EXPECT_EQ(menu_test::count_events(result.events, "taviro bell"), 1);
  EXPECT_EQ(lines_of(read_file(dir.file("CRON.TAB"))),
            (std::vector<std::string>{log_line('B', 0), log_line('S', 2), log_line('S', 2), log_line('Q', 0)}));
  EXPECT_FALSE(std::filesystem::exists(dir.file("ARGUMENTS.LOG")));
}

TEST(ProgramMenu, ZeroOrF3EndTheProgram) {
  // Tab confirms the typed 0 just as Enter does. Each key set gets a fresh directory, so CRON.TAB
  // holds only that run's lines.
  for (const std::string keys : {"\"0\" <Enter>", "<F3>", "\"0\" <Tab>"}) {
    TempDir dir;
    prepare_company(dir);
    const auto result = run_taviro(dir.path(), kLogin + keys);
    EXPECT_EQ(result.exit_status, 0) << keys;
    EXPECT_EQ(lines_of(read_file(dir.file("CRON.TAB"))),
              (std::vector<std::string>{log_line('B', 0), log_line('Q', 0)}))
        << keys;
  }
}

// The login's last prompt (the password) is not left on the bottom row of
// the menu, after the login nor when a program has run.
TEST(ProgramMenu, TheMenuLeavesNoPromptOfTheLoginOnTheBottomRow) {
  TempDir dir;
  prepare_company(dir);
  // Two snapshots are taken: one right after the login and one after item 1 has returned.
  const auto result = run_taviro(dir.path(), kLogin + "<Screen> \"1\" <Enter> <Screen> " + kLeave);
  EXPECT_EQ(result.exit_status, 0);
  const auto shots = menu_test::screens_taken(result);
  ASSERT_EQ(shots.size(), 2u);
  for (const auto& s : shots) {
    EXPECT_EQ(s.text(5, 3, 20), "1  - Journal entry");
    // The whole bottom row, 96 columns wide in the snapshot, must be blank.
    EXPECT_EQ(s.text(25), std::string(96, ' '));
  }
}

TEST(ProgramMenu, EscRingsTheBellAndATypedNumberStillCounts) {
  TempDir dir;
  prepare_company(dir);
  // Esc on the empty field rings the bell. "1" followed by Esc rings it again, yet item 1 is
  // started, so two bells and one argument line are expected.
  const auto result = run_taviro(dir.path(), kLogin + "<Esc> \"1\" <Esc> " + kLeave);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(menu_test::count_events(result.events, "taviro bell"), 2);
  EXPECT_EQ(read_file(dir.file("ARGUMENTS.LOG")), "vosk|C:|001|ENG\n");
}

TEST(ProgramMenu, TheMenuShowsTheItemsHintsAndFoot) {
  TempDir dir;
  prepare_company(dir);
  // The last argument asks for the attributes, which s.attribute needs.
  const auto result = run_taviro(dir.path(), kLogin + "<Screen> " + kLeave, {}, true);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_FALSE(shots.empty());
  const auto& s = shots.back();
  EXPECT_EQ(s.text(5, 3, 20), "1  - Journal entry");
  EXPECT_EQ(s.text(15, 3, 20), "11 - Data exchange");
  EXPECT_EQ(s.text(19, 40, 62), "31 - Backup to diskette");
  EXPECT_EQ(s.text(20, 40, 55), "32 - Text editor");
  // The right column shows item k on row k - 12, so row 6 is item 18's place.
  EXPECT_EQ(s.text(6, 40, 60), std::string(21, ' ')) << "item 18 has no title";
  EXPECT_EQ(s.text(22, 1, 3), "├──");
  EXPECT_NE(s.text(22).find(" (C) New company (6) "), std::string::npos);
  EXPECT_NE(s.text(24).find(" Taviro 007 of 28-7-2022 32 bit "), std::string::npos);
  EXPECT_EQ(s.text(23, 3, 29), "F1 Help  F2 Note  F3/0 Exit");
  EXPECT_EQ(s.text(23, 44, 70), "F7 Log  F8 Company  F9 Edit");
  const auto palette = records::kDefaultColours;
  // Each expected attribute takes the high nibble of one palette entry and the low nibble of
  // another, indexed from 960. The two places checked differ only in the entry that gives the low
  // nibble.
  EXPECT_EQ(s.attribute(3, 5), (palette[978 - 960] & 0xF0) | (palette[1011 - 960] & 0x0F));
  EXPECT_EQ(s.attribute(8, 5), (palette[978 - 960] & 0xF0) | (palette[1018 - 960] & 0x0F));
}

// The item that carries the mark attribute (0x70), 0 for none.
int marked_item(const test_support::Snapshot& s) {
  int marked = 0;
  for (int k = 1; k <= 32; ++k) {
    // Items 1-16 lie in column 8 on rows 5-20, and items 17-32 in column 45 on rows 5-20. For
    // example, item 20 gives x = 45 and y = 8.
    const int x = k <= 16 ? 8 : 45;
    const int y = k <= 16 ? k + 4 : k - 12;
    if (s.attribute(x, y) == 0x70) {
      // A second 0x70 place fails the test, because only one item may carry the mark.
      EXPECT_EQ(marked, 0) << "two items marked";
      marked = k;
    }
  }
  return marked;
}

TEST(ProgramMenu, TheArrowsMoveTheMarkOverAllPlaces) {
  struct Case {
    std::string keys;
    int marked;
  };
  // No item is marked at first. From there, Up goes to 32, Down to 1 and Right to 16, while Left
  // leaves nothing marked. Down from 16 goes on to 17. Left from 1 and Right from 32 stay put, and
  // Left from 32 moves to 16.
  const std::vector<Case> cases = {
      {"<Up>", 32},           {"<Down>", 1},
      {"<Right>", 16},        {"<Left>", 0},
      {"<Down> <Up>", 32},    {"<Up> <Down>", 1},
      {"<Up> <Left>", 16},    {"<Up> <Right>", 32},
      {"<Down> <Left>", 1},   {"<Right> <Right>", 32},
      {"<Right> <Down>", 17}, {"<Down> <Right> <Left>", 1},
  };
  TempDir dir;
  prepare_company(dir);
  // All cases share one directory. Each case is a new run, because the mark survives a change of
  // company.
  for (const auto& c : cases) {
    // The mark is kept across changes of company, so each case starts in
    // a program of its own.
    const auto result = run_taviro(dir.path(), kLogin + c.keys + " <Screen> " + kLeave, {}, true);
    const auto shots = parse_snapshots(result.screens);
    ASSERT_FALSE(shots.empty()) << c.keys;
    EXPECT_EQ(marked_item(shots.back()), c.marked) << c.keys;
  }
}

TEST(ProgramMenu, EnterStartsTheMarkedItem) {
  TempDir dir;
  prepare_company(dir);
  // Down marks item 1, and Enter on the empty field starts the marked item.
  const auto result = run_taviro(dir.path(), kLogin + "<Down> <Enter> <Screen> " + kLeave, {}, true);
  EXPECT_EQ(read_file(dir.file("ARGUMENTS.LOG")), "vosk|C:|001|ENG\n");
  const auto shots = parse_snapshots(result.screens);
  EXPECT_EQ(marked_item(shots.back()), 1) << "the redrawn menu keeps the mark";
}

TEST(ProgramMenu, TheNoteLineIsEditedAndNeverTakenForAnItem) {
  TempDir dir;
  prepare_company(dir);
  // The note "1" is written; Enter, Enter on the choice field then starts
  // nothing.
  auto result = run_taviro(dir.path(), kLogin + "<F2> \"1\" <Enter> <Screen> <Enter> <Enter> " + kLeave);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(menu_test::read_company_record(dir.file("DITTA.001")).note_line, std::string("1"));
  EXPECT_FALSE(std::filesystem::exists(dir.file("ARGUMENTS.LOG")));
  auto shots = parse_snapshots(result.screens);
  // The note is shown centred on row 21, so " 1 " fills columns 38 to 40.
  EXPECT_EQ(shots.back().text(21, 38, 40), " 1 ");

  // Esc writes nothing; an emptied note is written and not shown.
  result = run_taviro(dir.path(), kLogin + "<F2> \"other\" <Esc> " + kLeave);
  EXPECT_EQ(menu_test::read_company_record(dir.file("DITTA.001")).note_line, std::string("1"));
  result = run_taviro(dir.path(), kLogin + "<Screen> <F2> <Enter> <Ctrl-X> <Enter> <Screen> " + kLeave);
  EXPECT_EQ(menu_test::read_company_record(dir.file("DITTA.001")).note_line, std::string(""));
  shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 2u);
  // The snapshot before F2 still shows the old note, and the last one shows row 21 blank from
  // column 24 to 63.
  EXPECT_EQ(shots[shots.size() - 2].text(21, 38, 40), " 1 ") << "the note under the menu";
  EXPECT_EQ(shots.back().text(21, 24, 63), std::string(40, ' '));
}

TEST(ProgramMenu, TheHelpBoxShowsTheKeysAndGoesAway) {
  TempDir dir;
  prepare_company(dir);
  const auto result = run_taviro(dir.path(), kLogin + "<Screen> <F1> <Screen> \"x\" <Screen> " + kLeave);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 3u);
  const auto& before = shots[shots.size() - 3];
  const auto& help = shots[shots.size() - 2];
  EXPECT_NE(help.text(7, 20, 62).find(" Keys of the menu "), std::string::npos);
  EXPECT_EQ(help.text(8, 24, 45), "1-32   start that item");
  EXPECT_EQ(help.text(18, 24, 45), "Press a key to go back");
  // The key "x" closes the help box, and the screen returns to what it was before F1, row for row.
  EXPECT_EQ(shots.back().rows, before.rows);
}

TEST(ProgramMenu, F9RewritesTheMenuTextFileWithTheMarkedItemChanged) {
  TempDir dir;
  prepare_company(dir);
  auto before = lines_of(read_file(dir.file("TAVIRO.ENG")));
  // Cutting or padding to 260 lines gives the expected content: the rewrite must hold exactly 260
  // lines.
  before.resize(260);
  // Item 2: a new title and the recording program as its command.
  const auto result = run_taviro(dir.path(), kLogin + "<Down> <Down> <F9> <Ctrl-X> \"Accounts chart\" <Enter> "
                                                      "<Ctrl-X> \"vosk\" <Enter> \"2\" <Enter> " + kLeave);
  EXPECT_EQ(result.exit_status, 0);
  const auto after = lines_of(read_file(dir.file("TAVIRO.ENG")));
  ASSERT_EQ(after.size(), 260u);
  for (std::size_t n = 0; n < 260; ++n) {
    // Index 14 is item 2's title and index 81 its command, so F9 on item 2 (reached with two
    // Downs) changes only these two lines.
    if (n == 14) {
      EXPECT_EQ(after[n], "Accounts chart");
    } else if (n == 81) {
      EXPECT_EQ(after[n], "vosk");
    } else {
      EXPECT_EQ(after[n], before[n]) << "line " << n;
    }
  }
  // After F9, "2" Enter starts item 2, which now names vosk.
  EXPECT_EQ(read_file(dir.file("ARGUMENTS.LOG")), "vosk|C:|001|ENG\n") << "the new command runs at once";
}

TEST(ProgramMenu, F9WithoutAChangeWritesTheFileAllTheSame) {
  TempDir dir;
  prepare_company(dir);
  auto before = lines_of(read_file(dir.file("TAVIRO.ENG")));
  before.resize(260);
  run_taviro(dir.path(), kLogin + "<Down> <F9> <Enter> <Enter> " + kLeave);
  // F9 with both fields confirmed unchanged still rewrites the file to its first 260 lines.
  EXPECT_EQ(lines_of(read_file(dir.file("TAVIRO.ENG"))), before);
  // Without a marked item F9 does nothing.
  const std::string written = read_file(dir.file("TAVIRO.ENG"));
  // A line appended after the 260 shows that F9 with no marked item leaves the file as it is.
  test_support::write_file(dir.file("TAVIRO.ENG"), written + "extra\n");
  run_taviro(dir.path(), kLogin + "<F9> " + kLeave);
  EXPECT_EQ(read_file(dir.file("TAVIRO.ENG")), written + "extra\n");
}

TEST(ProgramMenu, AMenuTextFileThatCannotBeRewrittenIsKept) {
  TempDir dir;
  prepare_company(dir);
  const std::string before = read_file(dir.file("TAVIRO.ENG"));
  const auto run = menu_test::run_taviro_read_only(dir.path(), kLogin + "<Down> <F9> \"x\" <Enter> <Enter>");
  // When run as the superuser without setpriv, run_taviro_read_only returns nothing.
  if (!run) GTEST_SKIP() << "setpriv is needed to drop the superuser's right";
  const auto& result = *run;
  EXPECT_EQ(result.exit_status, 255);
  // The run log cannot be made in the read-only directory either.
  EXPECT_EQ(menu_test::messages_shown(result), "Run log not written: CRON.TAB: no permission\n"
            "Menu texts not saved: TAVIRO.ENG.new: no permission\n");
  EXPECT_EQ(read_file(dir.file("TAVIRO.ENG")), before);
}

// The new menu text file took the old one's name, but the directory could
// not be put on the disk (its sync failed): the file is saved, the menu
// says it may not outlast a power cut, and it goes on.
TEST(ProgramMenu, AMenuTextFileSavedWithoutItsDirectoryOnTheDiskIsSaidSo) {
  TempDir dir;
  prepare_company(dir);
  // The syncs of the save: the new file, then its directory.
  const auto result = run_taviro(dir.path(), kLogin + "<Down> <F9> <Ctrl-X> \"Journal\" <Enter> <Enter> " + kLeave,
                                 {{"TAVIRO_FAIL_IO", "sync:2"}});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_NE(result.events.find("io-fail sync 2"), std::string::npos) << result.events;
  // Only that message is shown, so the failed sync is reported on its own and no error follows it.
  EXPECT_EQ(menu_test::messages_shown(result), "Written, not yet safe on disk: TAVIRO.ENG\n") << "that message alone";
  const std::string message = "Written, not yet safe on disk: TAVIRO.ENG";
  const auto shots = parse_snapshots(result.screens);
  EXPECT_TRUE(std::any_of(shots.begin(), shots.end(), [&](const test_support::Snapshot& shot) {
    // The message is looked for in a pause snapshot, on row 25 from column 41.
    return shot.reason == "pause" && shot.text(25, 41, 40 + static_cast<int>(message.size())) == message;
  })) << "the message names the file";
  // Index 13 is item 1's title, so the new text is in place despite the failed sync.
  EXPECT_EQ(lines_of(read_file(dir.file("TAVIRO.ENG")))[13], "Journal") << "the new file in place";
}

TEST(ProgramMenu, TheMenuSpeaksTheCompanysLanguage) {
  TempDir dir;
  prepare_company(dir, "XYZ");
  std::string texts = read_file(dir.file("TAVIRO.ENG"));
  // Replaces the 13 characters of "Journal entry" in the copy written as TAVIRO.XYZ. The menu can
  // only show "Xournal" if it reads the file named by the company's language code.
  texts.replace(texts.find("Journal entry"), 13, "Xournal entry");
  test_support::write_file(dir.file("TAVIRO.XYZ"), texts);
  const auto result = run_taviro(dir.path(), kLogin + "<Screen> \"1\" <Enter> " + kLeave);
  EXPECT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  const auto menu = std::find_if(shots.begin(), shots.end(), [](const auto& s) { return s.reason == "screen"; });
  ASSERT_NE(menu, shots.end());
  EXPECT_EQ(menu->text(5, 3, 20), "1  - Xournal entry");
  // The language code is also the program's fourth argument and appears in the run log's B line.
  EXPECT_EQ(read_file(dir.file("ARGUMENTS.LOG")), "vosk|C:|001|XYZ\n");
  EXPECT_EQ(lines_of(read_file(dir.file("CRON.TAB")))[0], log_line('B', 0, "XYZ"));
}

}  // namespace
