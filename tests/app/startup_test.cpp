// The start-up frame and main loop, run through a stand-in program with
// each program's profile: arguments, start-up failures and their exit codes,
// the archive warning and the menu items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/journal_record.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

using test_support::parse_snapshots;
using test_support::ProgramRun;
using test_support::TempDir;

// The programs the probe is run as, each by its name; their text files are written under the stems
// in write_company, where conti's is ZIZEZ rather than its own name.
const std::vector<std::string> all_programs = {"vosk",  "voridi", "dazezid", "quorvent", "conti",  "tresk",
                                               "lumbra", "darvik", "fespo",  "plomet",   "convert"};

// The exit status when the arguments are missing or malformed: 255 for voridi, dazezid, lumbra and
// convert, and 0 for every other program; for example, "vosk" gives 0 and "convert" gives 255.
int no_argument_exit(const std::string& program) {
  return (program == "voridi" || program == "dazezid" || program == "lumbra" || program == "convert") ? 255 : 0;
}

// Runs the single probe program, with FRAME_PROGRAM picking whose profile it takes. Setting
// snapshot_on_pause makes each pause leave a screen snapshot, so a start-up message can be read
// from the first shot.
test_support::ProgramResult run_probe(const std::string& program, const std::vector<std::string>& args,
                                      const std::string& dir, const std::string& keys = "") {
  ProgramRun r;
  r.program = "frame_probe";
  r.arguments = args;
  r.directory = dir;
  r.keys = keys;
  r.snapshot_on_pause = true;
  r.environment["FRAME_PROGRAM"] = program;
  return test_support::run_program(r);
}

// Writes company 001 with an empty chart and journal and the text files of
// the probe's programs.
void write_company(const TempDir& dir, records::ArchiveState archive_state = records::ArchiveState::normal) {
  test_support::CompanyFixture company;
  company.journal_header.archive_state = archive_state;
  company.write(dir.path());
  std::string text;
  for (int i = 0; i < 70; ++i) text += "line " + std::to_string(i) + "\n";
  for (const char* stem : {"VOSK", "VORIDI", "DAZEZID", "QUORVENT", "ZIZEZ", "TRESK", "LUMBRA", "DARVIK",
                           "FESPO", "PLOMET", "CONVERT"})
    test_support::write_file(dir.file(std::string(stem) + ".ENG"), text);
}

TEST(StartupFrame, WithoutOrWithMalformedArgumentsEachProgramEndsAtOnceDrawingNothing) {
  TempDir dir;
  write_company(dir);
  // Each list breaks one argument: none at all, too few, a company number of four characters or
  // one that is not a digit, a drive without its colon, or a language that is empty, four letters
  // or has a non-letter.
  const std::vector<std::vector<std::string>> bad_arguments = {
      {}, {"C:"}, {"C:", "001"}, {"C:", "0011", "ENG"}, {"CC", "001", "ENG"}, {"C:", "0a1", "ENG"},
      {"C:", "001", "EN/"}, {"C:", "", "ENG"}, {"C:", "001", "ENGL"},
  };
  for (const auto& program : all_programs) {
    for (const auto& args : bad_arguments) {
      auto result = run_probe(program, args, dir.path());
      EXPECT_EQ(result.exit_status, no_argument_exit(program)) << program << " " << args.size();
      EXPECT_EQ(result.events, "") << program << ": no bell, no pause";
      auto shots = parse_snapshots(result.screens);
      ASSERT_EQ(shots.size(), 1u);
      // The one snapshot must be blank on every row, each 96 columns wide, so nothing was drawn
      // before the program ended.
      for (const auto& row : shots[0].rows) EXPECT_EQ(row, std::string(96, ' ')) << program;
    }
  }
}

// Each case removes one file, then checks the text shown at row 25 from column 41, the bell before
// the pause and the exit status.
TEST(StartupFrame, MissingFilesShowTheirMessageAndEndWithTheirCode) {
  struct Case {
    std::string program;
    std::string remove;  // file to remove
    std::string text;    // shown at (41, 25)
    int exit_status;
  };
  const std::vector<Case> cases = {
      {"vosk", "DITTA.001", "file DITTA.001 !", 255},
      {"fespo", "DITTA.001", "File DITTA.001 !", 255},
      {"convert", "DITTA.001", "file : DITTA.001!", 255},
      {"vosk", "VOSK.ENG", "File VOSK.ENG !", 255},
      {"conti", "ZIZEZ.ENG", "File ZIZEZ.ENG !", 255},
      {"vosk", "MASDAT.001", "line 64", 255},
      {"fespo", "MASDAT.001", "line 47", 255},
      {"darvik", "MASDAT.001", "line 27", 255},
      {"vosk", "VOSKNA.001", "line 65", 255},
      {"lumbra", "VOSKNA.001", "line 33", 255},
  };
  for (const auto& c : cases) {
    TempDir dir;
    write_company(dir);
    std::remove(dir.file(c.remove).c_str());
    auto result = run_probe(c.program, {"C:", "001", "ENG"}, dir.path());
    EXPECT_EQ(result.exit_status, c.exit_status) << c.program << " without " << c.remove;
    auto shots = parse_snapshots(result.screens);
    ASSERT_GE(shots.size(), 2u) << c.program;
    EXPECT_EQ(shots[0].reason, "pause");
    EXPECT_EQ(shots[0].bells, 1);
    // Reads row 25 from column 41 through 40 plus the text's length; the 16 characters of "file
    // DITTA.001 !" span columns 41 to 56.
    EXPECT_EQ(shots[0].text(25, 41, 40 + static_cast<int>(c.text.size())), c.text) << c.program;
  }
}

TEST(StartupFrame, UnreadableHeadersCountAsMissing) {
  TempDir dir;
  write_company(dir);
  test_support::write_file(dir.file("VOSKNA.001"), std::string(100, '\0'));  // shorter than a header
  auto result = run_probe("vosk", {"C:", "001", "ENG"}, dir.path());
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_EQ(parse_snapshots(result.screens)[0].text(25, 41, 47), "line 66");

  test_support::write_file(dir.file("MASDAT.001"), std::string(10, '\0'));
  result = run_probe("vosk", {"C:", "001", "ENG"}, dir.path());
  EXPECT_EQ(result.exit_status, 255);
  // Events stay empty here: there is neither a bell nor a pause before the exit with status 255.
  EXPECT_EQ(result.events, "") << "no message for an unreadable accounts header";
}

TEST(MainLoop, ArchiveWarningItemsAndExit) {
  TempDir dir;
  // With the journal marked imported, the warning box is drawn before the menu and is caught by
  // the "<Screen>" key.
  write_company(dir, records::ArchiveState::imported);
  // Item 1 runs, item 6 has no function, then 0 ends the program.
  auto result = run_probe("vosk", {"C:", "001", "ENG"}, dir.path(), "<Screen> \"1\" \"6\" \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  auto shots = parse_snapshots(result.screens);
  // Four shots: the warning, item 1's message, the message for item 6 having no function, and the
  // exit.
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[0].reason, "screen");
  EXPECT_EQ(shots[0].text(10, 20, 20), "┌") << "the warning box";
  EXPECT_EQ(shots[0].text(12, 30, 36), "line 52");
  EXPECT_EQ(shots[0].text(25, 1, 7), "line 13");
  EXPECT_EQ(shots[1].text(25, 41, 52), "item one ran");
  EXPECT_EQ(shots[2].text(25, 41, 47), "line 19");
  EXPECT_EQ(shots[3].reason, "exit");

  // Fespo's item without a function gives its own warning on the left.
  result = run_probe("fespo", {"C:", "001", "ENG"}, dir.path(), "\"6\" \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 1u);
  // For fespo the message for an item without a function sits at column 1, not column 41.
  EXPECT_EQ(shots[0].text(25, 1, 7), "line 32");
}

TEST(MainLoop, AnItemThatEndsTheProgramEndsItBeforeTheNextChoice) {
  TempDir dir;
  write_company(dir);
  // Item 2 ends with status 3: item 1 after it never runs.
  const auto result = run_probe("vosk", {"C:", "001", "ENG"}, dir.path(), "\"2\" \"1\" \"0\"");
  // The status from item 2 becomes the program's own, and the only snapshot is the exit, so the
  // keys after "2" are never read.
  EXPECT_EQ(result.exit_status, 3);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].reason, "exit");
}

TEST(MainLoop, TypedAheadKeysAreDroppedAfterAnItem) {
  TempDir dir;
  write_company(dir);
  // The keys typed ahead during item 1 are dropped; "0" then ends it.
  auto result = run_probe("vosk", {"C:", "001", "ENG"}, dir.path(), "\"1\" <Ahead> \"1111\" \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  // Only one bell and one pause are logged, so none of the four "1"s typed ahead ran item 1 again.
  EXPECT_EQ(result.events, "vosk bell\nvosk pause 3\n");
}

}  // namespace
