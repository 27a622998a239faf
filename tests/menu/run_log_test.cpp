// The run log check at start-up and on F7: which sequences of lines are
// reported, with what type and depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "menu/menu_test_support.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace {

using test_support::parse_snapshots;
using test_support::TempDir;

// A run log line with its flag and a user name that tells the lines apart.
std::string line(char flag, const std::string& user) {
  // The seventh field is 1 for an S line and 0 for any other flag, and the user ends the line, so
  // line('E', "c") ends in ";ENG;0;c" and no two lines with different users compare equal.
  return std::string(1, flag) + ";01-02-2024;10:00:00;C:;001;ENG;" + (flag == 'S' ? "1" : "0") + ";" + user;
}

// One error window as read from the screen; a field the screen does not yield stays empty, so
// comparing it with the expected report fails rather than crashing.
struct Report {
  std::string heading;  // the first row of the window
  std::string counter;  // "no.err: ..."
  // The line the window names after the counter, which the cases expect to be an earlier line of
  // the log.
  std::string previous;
};

// The text of the error window's rows 7 to 20 (columns 19 to 77).
std::vector<std::string> window_rows(const test_support::Snapshot& s) {
  std::vector<std::string> rows;
  for (int y = 7; y <= 20; ++y) {
    // Trailing spaces are cut so the expected texts need no padding; element 0 is row 7, the
    // heading.
    std::string row = s.text(y, 19, 77);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    rows.push_back(row);
  }
  return rows;
}

// The reports shown during a run: every pause whose screen holds the
// error window. The explanation flows through the window, so the counter
// may wrap; the previous line starts on a row of its own after it.
std::vector<Report> reports_of(const test_support::ProgramResult& result) {
  // Group 1 is the counter, whose flag may be negative; the spaces padding the counter's last row
  // are skipped and group 2 takes the next run without spaces, which is a whole line because lines
  // built by line() hold none.
  static const std::regex counter(R"((no\.err: \d+, type:\d+, flag:-?\d+) *(\S+))");
  std::vector<Report> reports;
  for (const auto& s : parse_snapshots(result.screens)) {
    // Row 6 carries the window's title in its frame; pauses without it, such as the banner's, are
    // not reports.
    if (s.reason != "pause" || s.text(6).find(" Run log error ") == std::string::npos) continue;
    std::string flowed;
    // Rows are joined with no separator so a counter wrapped at column 77 reads as one text again;
    // row 7, the heading, is left out of the search.
    for (int y = 8; y <= 20; ++y) flowed += s.text(y, 19, 77);
    Report r;
    r.heading = window_rows(s)[0];
    std::smatch m;
    // With no match, counter and previous stay empty.
    if (std::regex_search(flowed, m, counter)) {
      r.counter = m[1];
      r.previous = m[2];
    }
    reports.push_back(r);
  }
  return reports;
}

TEST(RunLogCheck, SequencesOfLinesAndTheirReports) {
  const std::string menu_wrong = "Menu not left properly!";
  const std::string program_wrong = "Program not left properly!";
  struct Case {
    std::string name;
    std::vector<std::string> lines;
    std::vector<Report> reports;
  };
  // Read together, the cases expect that B then B is type 1, flag 2; E then a later B is type 2,
  // flag 2; S then S is type 2, flag 3; E B alone gives nothing. Each report names the first line
  // of its pair and the count runs on, so B S S S gives no.err 1 and 2. Lines of other shapes are
  // neither reported nor taken as previous, and "B" with 78 x's fills 79 characters, so the rest,
  // "S-piece", counts as a line that the next S line follows.
  const std::vector<Case> cases = {
      {"B S E Q", {line('B', "a"), line('S', "b"), line('E', "c"), line('Q', "d")}, {}},
      {"B S E B",
       {line('B', "a"), line('S', "b"), line('E', "c"), line('B', "d")},
       {{program_wrong, "no.err: 1, type:2, flag:2", line('E', "c")}}},
      {"B B", {line('B', "a"), line('B', "b")}, {{menu_wrong, "no.err: 1, type:1, flag:2", line('B', "a")}}},
      {"B S S E Q",
       {line('B', "a"), line('S', "b"), line('S', "c"), line('E', "d"), line('Q', "e")},
       {{program_wrong, "no.err: 1, type:2, flag:3", line('S', "b")}}},
      {"B S S S",
       {line('B', "a"), line('S', "b"), line('S', "c"), line('S', "d")},
       {{program_wrong, "no.err: 1, type:2, flag:3", line('S', "b")},
        {program_wrong, "no.err: 2, type:2, flag:3", line('S', "c")}}},
      {"E B", {line('E', "a"), line('B', "b")}, {}},
      {"other lines are skipped",
       {"X written by hand", "", line('B', "a"), "# note", line('S', "b"), line('E', "c"), line('Q', "d")},
       {}},
      {"other lines are never the previous line",
       {line('B', "a"), "junk", line('B', "b")},
       {{menu_wrong, "no.err: 1, type:1, flag:2", line('B', "a")}}},
      {"a long line is read in pieces",
       {"B" + std::string(78, 'x') + "S-piece", line('S', "c")},
       {{program_wrong, "no.err: 1, type:2, flag:3", "S-piece"}}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    menu_test::prepare_installation(dir.path());
    std::string log;
    for (const auto& l : c.lines) log += l + "\n";
    // CRON.TAB is the run log the check reads.
    test_support::write_file(dir.file("CRON.TAB"), log);
    // <Screen> takes a snapshot at the login, after any report has gone, and <Esc> leaves.
    const auto result = menu_test::run_taviro(dir.path(), "<Screen> <Esc>");
    EXPECT_EQ(result.exit_status, 0) << c.name;
    const auto reports = reports_of(result);
    ASSERT_EQ(reports.size(), c.reports.size()) << c.name;
    for (std::size_t i = 0; i < reports.size(); ++i) {
      EXPECT_EQ(reports[i].heading, c.reports[i].heading) << c.name;
      EXPECT_EQ(reports[i].counter, c.reports[i].counter) << c.name;
      EXPECT_EQ(reports[i].previous, c.reports[i].previous) << c.name;
    }
    // Each report comes with one pause event and one bell, so both counts equal the number of
    // reports.
    EXPECT_EQ(menu_test::count_events(result.events, "taviro pause 5"), static_cast<int>(c.reports.size()));
    EXPECT_EQ(menu_test::count_events(result.events, "taviro bell"), static_cast<int>(c.reports.size()));
    // The check changes nothing and leaves no window behind.
    EXPECT_EQ(test_support::read_file(dir.file("CRON.TAB")), log) << c.name;
    const auto shots = parse_snapshots(result.screens);
    // The first snapshot taken for <Screen> is the login screen; its row 6 without the title shows
    // the window was removed.
    const auto login = std::find_if(shots.begin(), shots.end(), [](const auto& s) { return s.reason == "screen"; });
    ASSERT_NE(login, shots.end());
    EXPECT_EQ(login->text(6).find("Run log error"), std::string::npos) << c.name;
  }
}

TEST(RunLogCheck, TheReportWindowExplainsWhatHappened) {
  TempDir dir;
  menu_test::prepare_installation(dir.path());
  test_support::write_file(dir.file("CRON.TAB"), line('B', "a") + "\n" + line('B', "b") + "\n");
  const auto result = menu_test::run_taviro(dir.path(), "<Esc>");
  const auto shots = parse_snapshots(result.screens);
  // The first snapshot whose row 6 holds the title is the report of the two B lines.
  const auto report = std::find_if(shots.begin(), shots.end(),
                                   [](const auto& s) { return s.text(6).find(" Run log error ") != std::string::npos; });
  ASSERT_NE(report, shots.end());
  const auto rows = window_rows(*report);
  EXPECT_EQ(rows[0], "Menu not left properly!");
  EXPECT_EQ(rows[1].rfind("The menu was not left with 0 or F3", 0), 0u) << rows[1];
  // The frame's corners lie one row and one column outside the text area that window_rows reads,
  // rows 7 to 20 and columns 19 to 77.
  EXPECT_EQ(report->text(6, 18, 18), "┌");
  EXPECT_EQ(report->text(21, 78, 78), "┘");
}

TEST(RunLogCheck, F7ChecksTheLogFromTheMenu) {
  TempDir dir;
  menu_test::prepare_installation(dir.path());
  test_support::CompanyFixture company;
  // A password on the company record lets login_keys enter with "pw".
  test_support::put_slot_text(company.company.login_password, "pw");
  company.write(dir.path());
  // B B: reported at start. The login adds a B: F7 reports the second and
  // the third B.
  test_support::write_file(dir.file("CRON.TAB"), line('B', "a") + "\n" + line('B', "b") + "\n");
  // After the login, <F7> runs the check from the menu and "0" <Enter> leaves the program.
  const auto result =
      menu_test::run_taviro(dir.path(), menu_test::login_keys("", "001", "anna", "pw") + "<F7> \"0\" <Enter>");
  EXPECT_EQ(result.exit_status, 0);
  const auto reports = reports_of(result);
  // One report at start and two from F7.
  ASSERT_EQ(reports.size(), 3u);
  // The count starts again at 1 for the F7 check.
  EXPECT_EQ(reports[1].counter, "no.err: 1, type:1, flag:2");
  EXPECT_EQ(reports[2].counter, "no.err: 2, type:1, flag:2");
  EXPECT_EQ(reports[2].previous, line('B', "b"));
}

}  // namespace
