// The journal program's start-up, frame, main loop and companion programs,
// run end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "journal/company_bytes.h"
#include "journal/vosk_run.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/record_file.h"
#include "support/byte_fields.h"
#include "support/file_bytes.h"
#include "support/invariants.h"
#include "support/temp_dir.h"

namespace {

using test_support::CompanyFixture;
using vosk_test::basic_company;
using vosk_test::DataDir;
using vosk_test::default_function_keys;
using vosk_test::run_vosk;
using vosk_test::text_line;

// Without arguments the program exits 0 with no events and no drawing. The function-key file is
// removed first so that its creation would show.
TEST(VoskStartup, WithoutArgumentsEndsAtOnceDrawingNothing) {
  DataDir data(basic_company());
  std::filesystem::remove(data.file("fkey.def"));
  auto run = run_vosk(data.path(), "", {.arguments = {}});
  EXPECT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.result.events, "");
  for (const auto& shot : run.shots)
    for (const auto& row : shot.rows) EXPECT_EQ(row, std::string(96, ' '));
  EXPECT_FALSE(std::filesystem::exists(data.file("fkey.def"))) << "nothing is done before the arguments";
}

TEST(VoskStartup, MissingFilesShowTheirMessageAndEndWithTheirExitStatus) {
  struct Case {
    std::string removed;
    std::string text;
    int exit_status;
  };
  // Each case removes one file from a fresh directory. Its message must appear on row 25 from
  // column 41, and the program must end with status 255.
  const std::vector<Case> cases = {
      {"DITTA.001", "file DITTA.001 !", 255},
      {"VOSK.ENG", "File VOSK.ENG !", 255},
      {"MASDAT.001", text_line(64), 255},
      {"VOSKNA.001", text_line(65), 255},
  };
  for (const auto& c : cases) {
    DataDir data(basic_company());
    std::filesystem::remove(data.file(c.removed));
    auto run = run_vosk(data.path(), "", {.snapshot_on_pause = true});
    EXPECT_EQ(run.result.exit_status, c.exit_status) << c.removed;
    ASSERT_FALSE(run.shots.empty());
    EXPECT_EQ(run.shots[0].reason, "pause") << c.removed;
    // Columns are inclusive, so 40 plus the length ends the range on the message's last character.
    EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(c.text.size())), c.text) << c.removed;
  }
}

TEST(VoskStartup, AnUnreadableJournalHeaderShowsLine66) {
  DataDir data(basic_company());
  // Sixty zero bytes take the place of the journal file, so the file exists but its header cannot
  // be read as one.
  test_support::write_file(data.file("VOSKNA.001"), std::string(60, '\0'));
  auto run = run_vosk(data.path(), "", {.snapshot_on_pause = true});
  EXPECT_EQ(run.result.exit_status, 255);
  EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(text_line(66).size())), text_line(66));
}

// A prepared installation holds the default function-key texts, so the
// journal program's first start finds them and says nothing of a missing
// file; preparing it again keeps the texts a user has written.
TEST(VoskStartup, AnInstallationShipsTheFunctionKeyTexts) {
  test_support::TempDir dir;
  const std::string target = dir.file("data");
  // The preparation script gets the build directory, the shipped data directory and a target. Its
  // input comes from /dev/null and its output is discarded, so the test reads only its exit
  // status.
  const std::string prepare = "TAVIRO_OPERATIONS_PASSWORD=ops " + std::string(SUITE_SOURCE_DIR) +
                              "/tools/prepare_installation.sh " + SUITE_BIN_DIR + " " + SUITE_SOURCE_DIR +
                              "/data " + target + " </dev/null >/dev/null 2>&1";
  ASSERT_EQ(std::system(prepare.c_str()), 0);
  EXPECT_EQ(test_support::read_file(target + "/fkey.def"), default_function_keys());
  // The company is written after preparation, so the installed function-key file is the one the
  // program finds.
  basic_company().write(target);
  auto run = run_vosk(target, "\"0\"", {.snapshot_on_pause = true});
  EXPECT_EQ(run.result.exit_status, 0);
  for (const auto& shot : run.shots)
    EXPECT_EQ(shot.text(25).find(text_line(63)), std::string::npos) << shot.reason << ": " << shot.text(25);

  // A user's own text must survive a second preparation.
  test_support::write_file(target + "/fkey.def", "mine\n");
  ASSERT_EQ(std::system(prepare.c_str()), 0);
  EXPECT_EQ(test_support::read_file(target + "/fkey.def"), "mine\n");
}

TEST(VoskStartup, AMissingFunctionKeyFileIsCreatedWithTheDefaultLines) {
  DataDir data(basic_company());
  std::filesystem::remove(data.file("fkey.def"));
  auto run = run_vosk(data.path(), "\"0\"", {.snapshot_on_pause = true});
  EXPECT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(test_support::read_file(data.file("fkey.def")), default_function_keys());
  ASSERT_FALSE(run.shots.empty());
  EXPECT_EQ(run.shots[0].reason, "pause");
  EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(text_line(63).size())), text_line(63));

  // An existing file is read, not rewritten.
  test_support::write_file(data.file("fkey.def"), "mine\n");
  // The second run finds the file, so it neither pauses nor records any event.
  run = run_vosk(data.path(), "\"0\"");
  EXPECT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.result.events, "");
  EXPECT_EQ(test_support::read_file(data.file("fkey.def")), "mine\n");
}

TEST(VoskStartup, AFunctionKeyFileThatCannotBeCreatedEndsTheProgram) {
  DataDir data(basic_company());
  std::filesystem::remove(data.file("fkey.def"));
  // A dangling link to a directory that does not exist: the file is missing and cannot be created.
  std::filesystem::create_symlink("/nonexistent-directory/fkey.def", data.file("fkey.def"));
  auto run = run_vosk(data.path(), "\"0\"", {.snapshot_on_pause = true});
  EXPECT_EQ(run.result.exit_status, 255);
  ASSERT_EQ(run.shots.size(), 2u);
  EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(text_line(63).size())), text_line(63));
  const std::string not_written = text_line(252) + " fkey.def: file missing";
  EXPECT_EQ(run.shots[1].text(25, 41, 40 + static_cast<int>(not_written.size())), not_written);
  EXPECT_EQ(run.result.events, "vosk bell\nvosk pause 3\nvosk bell\nvosk pause 3\n") << "no menu was offered";
}

TEST(VoskStartup, AFunctionKeyFileThatIsThereButCannotBeOpenedIsKept) {
  DataDir data(basic_company());
  test_support::write_file(data.file("fkey.def"), "mine\n");
  // Which open is the one of the function-key file: the trace tells.
  auto traced = run_vosk(data.path(), "\"0\"", {.environment = {{"TAVIRO_TRACE_IO", "1"}}});
  long opens = 0, fkey_open = 0;
  std::istringstream events(traced.result.events);
  for (std::string line; std::getline(events, line);) {
    if (line.find(" io open ") == std::string::npos) continue;
    ++opens;
    if (line.find("fkey.def") != std::string::npos && fkey_open == 0) fkey_open = opens;
  }
  ASSERT_GT(fkey_open, 0);

  auto run = run_vosk(data.path(), "\"0\"",
                      {.snapshot_on_pause = true, .environment = {{"TAVIRO_FAIL_IO", "open:" + std::to_string(fkey_open)}}});
  EXPECT_EQ(run.result.exit_status, 255);
  ASSERT_FALSE(run.shots.empty());
  const std::string not_read = text_line(251) + " fkey.def: read/write error";
  EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(not_read.size())), not_read)
      << "neither called missing nor created";
  EXPECT_EQ(test_support::read_file(data.file("fkey.def")), "mine\n") << "the user's texts are not replaced";
}

TEST(VoskStartup, AMissingVatTableIsReportedAndTheProgramGoesOn) {
  DataDir data(basic_company());
  std::filesystem::remove(data.file("TASSE.001"));
  auto run = run_vosk(data.path(), "<Screen> \"0\"", {.snapshot_on_pause = true});
  EXPECT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.shots[0].reason, "pause");
  EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(text_line(144).size())), text_line(144));
}

// The counts at (W-5, H-8) and (W-5, H-1): rows 17 and 24.
std::string entry_count(const test_support::Snapshot& s) { return s.text(17, 91, 96); }
// Both counts are right-aligned in six columns, e.g. "     4" for the four accounts of the basic
// company.
std::string account_count(const test_support::Snapshot& s) { return s.text(24, 91, 96); }

TEST(VoskScreen, CountsMatchTheFiles) {
  {
    DataDir data(basic_company());
    auto run = run_vosk(data.path(), "<Screen> \"0\"");
    EXPECT_EQ(entry_count(run.screen(0)), "     0") << "an empty journal";
    EXPECT_EQ(account_count(run.screen(0)), "     4");
  }
  {
    CompanyFixture company = basic_company();
    for (int i = 0; i < 12; ++i) company.add_entry(records::pack_date(3, 1, 2024), 1000, 3200, 10.0 + i, "Sale");
    company.link_chains();
    // With twelve records but a last index of 11, the shown count must follow the header, not the
    // file's length.
    company.last_index = 11;  // the twelfth record lies beyond the journal's end
    DataDir data(company);
    auto run = run_vosk(data.path(), "<Screen> \"0\"");
    EXPECT_EQ(entry_count(run.screen(0)), "    11");
    EXPECT_EQ(account_count(run.screen(0)), "     4");
  }
}

TEST(VoskScreen, FrameHeadingsAndPromptInTheirColours) {
  DataDir data(basic_company());
  auto run = run_vosk(data.path(), "<Screen> \"0\"", {.attributes = true});
  const auto& s = run.screen(0);
  const auto& colours = records::kDefaultColours;
  // Maps colour number k to its slot in the default table, e.g. 981 to slot 21.
  auto colour = [&](int k) { return static_cast<int>(colours[static_cast<std::size_t>(k - 960)]); };
  // Row 4: the column titles, each cut to its width.
  std::string titles;
  // Truncates or pads with blanks to exactly width characters.
  auto cut = [](const std::string& text, std::size_t width) {
    std::string t = text.substr(0, width);
    t.resize(width, ' ');
    return t;
  };
  titles += cut(text_line(20), 6) + " " + cut(text_line(86), 7) + " " + cut(text_line(87), 7) + " " +
            cut(text_line(23), 3) + " " + cut(text_line(166), 3) + " " + cut(text_line(157), 3) + " " +
            cut(text_line(88), 30) + " " + cut(text_line(25), 8) + " " + cut(text_line(102), 7) + " " +
            cut(text_line(131), 7) + " ";
  std::string number = text_line(29).substr(0, 5);
  // The widths and separators add up to 91 characters; the five-column number title ends the row
  // at column 96.
  titles += std::string(5 - number.size(), ' ') + number;
  EXPECT_EQ(s.text(4), titles);
  EXPECT_EQ(s.attribute(1, 4), colour(981));
  EXPECT_EQ(s.attribute(96, 4), colour(981));
  // Rows 17 and 24 in the frame colour, the counts in colour 978, the
  // build line centred on row 24.
  EXPECT_EQ(s.attribute(1, 17), colour(994));
  EXPECT_EQ(s.attribute(91, 17), colour(978));
  EXPECT_EQ(s.attribute(1, 24), colour(994));
  EXPECT_EQ(s.attribute(96, 24), colour(978));
  // The build line's text must lie within columns 40 to 56 of row 24.
  EXPECT_NE(s.text(24, 40, 56).find("012"), std::string::npos);
  // The status prompt: line 13 in 39 columns of colour 1022.
  EXPECT_EQ(s.text(25, 1, 39), cut(text_line(13), 39));
  EXPECT_EQ(s.attribute(1, 25), colour(1022));
  EXPECT_EQ(s.attribute(39, 25), colour(1022));
}

TEST(VoskMainLoop, ArchiveWarningAndItemsWithoutAFunction) {
  CompanyFixture company = basic_company();
  // This archive state makes the warning box appear over the menu.
  company.journal_header.archive_state = records::ArchiveState::accounts_corrected;
  DataDir data(company);
  auto run = run_vosk(data.path(), "<Screen> \"6\" \"0\"", {.snapshot_on_pause = true});
  EXPECT_EQ(run.result.exit_status, 0);
  const auto& s = run.screen(0);
  EXPECT_EQ(s.text(10, 20, 20), "┌") << "the warning box from (20, 10)";
  EXPECT_EQ(s.text(14, 60, 60), "┘") << "to (60, 14)";
  EXPECT_NE(s.text(10, 21, 59).find(text_line(14)), std::string::npos);
  EXPECT_EQ(s.text(12, 30, 29 + static_cast<int>(text_line(52).size())), text_line(52));
  // Item 6 shows line 19; the box is drawn again before the next choice.
  const auto& pause = run.shots[1];
  EXPECT_EQ(pause.reason, "pause");
  EXPECT_EQ(pause.text(25, 41, 40 + static_cast<int>(text_line(19).size())), text_line(19));
  EXPECT_EQ(run.result.events, "vosk bell\nvosk pause 3\n");
}

// The companion probe, linked into the data directory under a companion's
// name.
void install_probe(const DataDir& data, const std::string& name) {
  // Each item's program is the probe under that item's name. The test expects it to append its
  // name and arguments, one per line, to companion_args.txt.
  std::filesystem::create_symlink(test_support::built_program("companion_probe"), data.file(name));
}

TEST(VoskCompanions, EachItemStartsItsProgramWithVosksArguments) {
  DataDir data(basic_company());
  // Items 7, 8 and 9 are chosen by their digits, the last two by Right and Enter. Each probe run
  // must add its name followed by the three arguments.
  const std::vector<std::pair<std::string, std::string>> items = {
      {"\"7\"", "VORIDI.OVR"}, {"\"8\"", "ZOZOV.EZO"}, {"\"9\"", "TRESK.OVR"}, {"<Right> <Enter>", "QUORVENT.OVR"},
      {"<Right> <Enter>", "DAZEZID.OVR"}};
  std::string keys;
  std::string expected;
  for (const auto& [key, name] : items) {
    install_probe(data, name);
    keys += key + " ";
    expected += name + "\nC:\n001\nENG\n";
  }
  auto run = run_vosk(data.path(), keys + "\"0\"");
  EXPECT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(test_support::read_file(data.file("companion_args.txt")), expected);
}

TEST(VoskCompanions, AMissingProgramIsNotReported) {
  DataDir data(basic_company());
  // No probe is linked for item 9, yet the run shows no bell and records no event.
  auto run = run_vosk(data.path(), "\"9\" <Screen> \"0\"");
  EXPECT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.screen(0).bells, 0);
  EXPECT_EQ(run.result.events, "");
}

TEST(VoskCompanions, CountsAndIndexFollowWhatTheChildChanged) {
  // The fixture holds only Sales and Cash. The probe adds 2000 Bank, which sorts between them and
  // moves Sales to the third record.
  CompanyFixture company;
  company.add_account(3200, "Sales");
  company.add_account(1000, "Cash");
  DataDir data(company);
  install_probe(data, "TRESK.OVR");
  test_support::ProgramRun run;
  run.program = "vosk";
  run.arguments = {"C:", "001", "ENG"};
  run.directory = data.path();
  // After the child, an entry from Sales (now record 3) to the new Bank
  // account (record 2): the panel shows Sales, and the posting lands in
  // the records where the accounts now are.
  run.keys = "<Screen> \"9\" <Screen> \"1\" " + vosk_test::date_keys(9, 3, 2024) + " \"3200\" <Enter> <Screen>" +
             " \"2000\" <Enter> <Enter> \"Moved\" <Enter> <Enter> \"10\" <Enter> <Esc> \"0\"";
  run.environment["PROBE_ADD_ACCOUNT"] = "2000:Bank";
  auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 0);
  auto shots = test_support::parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 3u);
  // shots[0] is taken before the child, shots[1] after it, and shots[2] with the debit account
  // chosen in the form.
  EXPECT_EQ(account_count(shots[0]), "     2");
  EXPECT_EQ(account_count(shots[1]), "     3") << "the count after the child added an account";
  EXPECT_EQ(entry_count(shots[1]), "     0");
  EXPECT_EQ(shots[2].text(18, 8, 12), "Sales") << "the index points at the sorted records";
  auto after = data.load();
  ASSERT_EQ(after.accounts.size(), 3u);
  EXPECT_EQ(after.accounts[0].account_number, 1000);
  // Cash is untouched, Bank holds the credit of 10 and Sales the debit, so the posting followed
  // the records' new order.
  EXPECT_EQ(after.accounts[0].debit_total + after.accounts[0].credit_total, 0);
  EXPECT_EQ(after.accounts[1].account_number, 2000);
  EXPECT_EQ(after.accounts[1].credit_total, 10);
  EXPECT_EQ(after.accounts[2].account_number, 3200);
  EXPECT_EQ(after.accounts[2].debit_total, 10);
  EXPECT_EQ(after.account_header.account_count, 3) << "the count written by the child stays";
  EXPECT_EQ(test_support::invariant_report(after), "");
}

// The n-th read call of a traced run (counted from 1) that reads `file`
// for the `which`-th time after the companion started; 0 when there is none.
long read_number_after_child(const std::string& events, const std::string& file, int which) {
  // Every read line counts toward the returned ordinal, including those before the child started.
  // Reads of file are matched only after a start line, so e.g. the second such read, if it were
  // the 45th read overall, returns 45.
  std::istringstream lines(events);
  long reads = 0;
  bool child_ran = false;
  int seen = 0;
  for (std::string line; std::getline(lines, line);) {
    // rfind at position 0 tests whether the line starts with the prefix.
    if (line.rfind("vosk start ", 0) == 0) child_ran = true;
    if (line.rfind("vosk io read ", 0) != 0) continue;
    ++reads;
    if (child_ran && line == "vosk io read " + file && ++seen == which) return reads;
  }
  return 0;
}

TEST(VoskCompanions, FilesTheChildLeftDamagedEndTheProgramBeforeAnythingIsWritten) {
  // After the child, an entry is typed: it must not be posted.
  const std::string keys =
      "\"9\" " + vosk_test::posting_run(vosk_test::entry_keys({.date = vosk_test::date_keys(9, 3, 2024),
                                                                 .debit = "1000",
                                                                 .credit = "3200",
                                                                 .text = "After the child",
                                                                 .amount = "10"}));
  struct Case {
    std::string name;
    std::string damaged_header;  // PROBE_DAMAGE_HEADER
    int accounts_read;           // an account read to fail after the child (its number among them)
    int line;
  };
  const std::vector<Case> cases = {
      {"accounts header", "accounts", 0, 212},
      {"journal header", "journal", 0, 213},
      // The header, then the records read into the index.
      {"account record", "", 2, 212},
  };
  for (const auto& c : cases) {
    DataDir data(basic_company());
    install_probe(data, "TRESK.OVR");
    const auto before = vosk_test::company_bytes(data.path());
    test_support::ProgramRun run = test_support::company_program_run("vosk", data.path(), keys);
    if (!c.damaged_header.empty()) run.environment["PROBE_DAMAGE_HEADER"] = c.damaged_header;
    if (c.accounts_read > 0) {
      // The read to fail, found in a run that goes on (and posts).
      DataDir traced_data(basic_company());
      install_probe(traced_data, "TRESK.OVR");
      test_support::ProgramRun traced = test_support::company_program_run("vosk", traced_data.path(), keys);
      traced.environment["TAVIRO_TRACE_IO"] = "1";
      const auto result = test_support::run_program(traced);
      ASSERT_EQ(result.exit_status, 0) << c.name;
      ASSERT_EQ(traced_data.load().journal_header.last_index, 1) << "the keys post an entry when nothing fails";
      const long n = read_number_after_child(result.events, "MASDAT.001", c.accounts_read);
      ASSERT_GT(n, 0) << c.name << "\n" << result.events;
      // The real run fails exactly that read.
      run.environment["TAVIRO_FAIL_IO"] = "read:" + std::to_string(n);
    }
    const auto result = test_support::run_program(run);
    EXPECT_EQ(result.exit_status, 255) << c.name;
    const auto shots = test_support::parse_snapshots(result.screens);
    ASSERT_FALSE(shots.empty()) << c.name;
    EXPECT_EQ(shots.back().text(25, 41, 40 + static_cast<int>(text_line(c.line).size())), text_line(c.line)) << c.name;
    // Nothing was written after the child: every file as before, but for
    // the header the child damaged.
    const auto after = vosk_test::company_bytes(data.path());
    // Index 1 is compared as the accounts file and index 2 as the journal file. Only a damaged
    // header's first record is skipped; every other byte must be as before.
    for (std::size_t f = 0; f < before.size(); ++f) {
      const bool damaged = (c.damaged_header == "accounts" && f == 1) || (c.damaged_header == "journal" && f == 2);
      const std::size_t header = damaged ? (f == 1 ? records::kAccountRecordSize : records::kJournalRecordSize) : 0;
      ASSERT_EQ(after[f].size(), before[f].size()) << c.name << " file " << f;
      EXPECT_TRUE(std::equal(before[f].begin() + static_cast<long>(header), before[f].end(),
                             after[f].begin() + static_cast<long>(header)))
          << c.name << " file " << f;
    }
  }
}

TEST(VoskScreen, ThePostingScreenShowsTheLastEntries) {
  // Two entries leave blank rows above them; thirteen show only the last eleven.
  for (int entries : {2, 13}) {
    CompanyFixture company = basic_company();
    for (int i = 1; i <= entries; ++i)
      company.add_entry(records::pack_date(i, 1, 2024), 1000, 3200, i, ("Entry " + std::to_string(i)).c_str());
    vosk_test::post_fixture_entries(company);
    DataDir data(company);
    auto run = run_vosk(data.path(), "\"1\" <Screen> <Esc> \"0\"");
    ASSERT_EQ(run.result.exit_status, 0);
    const auto& s = run.screen(0);
    // Rows 5 to 15 hold the last eleven entries, blank rows before them.
    for (int row = 5; row <= 15; ++row) {
      // Row 15 holds the last entry: with 13 entries row 5 shows entry 3, and with 2 rows 5 to 13
      // stay blank.
      const int number = entries - (15 - row);
      if (number <= 0) {
        EXPECT_EQ(s.text(row), std::string(96, ' ')) << entries << " row " << row;
      } else {
        // Entry i is dated i January 2024, shown as day, month and two-digit year, so entry 3
        // shows "030124 ".
        EXPECT_EQ(s.text(row, 1, 7), (number < 10 ? "0" : "") + std::to_string(number) + "0124 ") << row;
        // Columns 92 to 96 hold the entry number right-aligned in five.
        EXPECT_EQ(s.text(row, 92, 96), vosk_test::padded(std::string(5 - std::to_string(number).size(), ' ') +
                                                             std::to_string(number), 5));
      }
    }
    // Row 16 is the empty form, its date field showing only the two slashes.
    EXPECT_EQ(s.text(16, 1, 2), "//") << "the date field of the form";
    EXPECT_EQ(s.text(25, 1, static_cast<int>(text_line(20).size())), text_line(20));
  }
}

}  // namespace
