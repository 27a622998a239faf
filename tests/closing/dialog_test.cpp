// The closing dialog end to end: leaving it from every field, going back
// a field, the checks of each answer, the warning for a company that
// exists, the refusal of the running company itself and of a company
// another program works on.
#include <gtest/gtest.h>

#include <filesystem>

#include "closing/darvik_run.h"
#include "support/program_in_help.h"
#include "records/packed_date.h"

namespace {

using namespace darvik_tests;
using test_support::parse_snapshots;

const std::string kToDate = "\"1\" \"C\" <Enter> \"002\" <Enter> ";
const std::string kToAccount = kToDate + "\"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> ";

// A second company "002" of its own in the directory.
test_support::CompanyFixture other_company() {
  test_support::CompanyFixture company;
  company.company_number = "002";
  company.add_account(5555, "Somebody else's account").debit_total = 42;
  return company;
}

TEST(ClosingDialog, EveryFieldCanBeLeftWithoutWritingAnyFile) {
  struct Case {
    const char* where;
    std::string keys;
  };
  const std::vector<Case> cases = {
      {"drive, Esc", "\"1\" <Esc> "},
      {"drive, Up", "\"1\" <Up> "},
      {"drive, Left", "\"1\" <Left> "},
      {"number", "\"1\" \"C\" <Enter> <Esc> "},
      {"day", kToDate + "<Esc> "},
      {"month", kToDate + "\"31\" <Enter> <Esc> "},
      {"year", kToDate + "\"31\" <Enter> \"12\" <Enter> <Esc> "},
      {"result account", kToAccount + "<Esc> "},
      {"after a wrong account", kToAccount + "\"100\" <Enter> <Esc> "},
      {"warning of an existing company", "\"1\" \"C\" <Enter> \"003\" <Enter> <Esc> "},
  };
  for (const auto& c : cases) {
    DarvikDir d(sample_company());
    auto existing = other_company();
    existing.company_number = "003";
    existing.write(d.dir.path());
    const auto names = d.file_names();
    const auto result = d.run(c.keys + "<Screen> \"0\"");
    EXPECT_EQ(result.exit_status, 0) << c.where;
    EXPECT_EQ(d.file_names(), names) << c.where;
    EXPECT_EQ(last_screen(result).text(25, 1, static_cast<int>(darvik_line(13).size())), darvik_line(13))
        << c.where << ": back at the menu";
  }
}

TEST(ClosingDialog, UpGoesBackAFieldAndTheLastAnswersCount) {
  DarvikDir d(sample_company());
  // Number 003, back to the number (Up in the day), 002; a date, back to
  // the date (Up in the account), another date.
  const auto result = d.run("\"1\" \"C\" <Enter> \"003\" <Enter> <Up> \"002\" <Enter> \"31\" <Enter> \"12\" <Enter> "
                            "\"2023\" <Enter> <Up> \"30\" <Enter> \"11\" <Enter> \"2023\" <Enter> \"2100\" <Enter> "
                            "\"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_FALSE(d.exists("DITTA.003"));
  EXPECT_EQ(d.load("002").journal_header.opening_date, records::pack_date(30, 11, 2023));
}

TEST(ClosingDialog, AnswersOutOfRangeAreAskedAgain) {
  DarvikDir d(sample_company());
  // A drive that is no letter; a lower-case drive letter; Up from the
  // number back to the drive; a number of two digits; an empty day.
  const auto result = d.run("\"1\" \"1\" <Enter> <Screen> \"c\" <Enter> <Up> <Tab> <Screen> \"02\" <Enter> <Screen> "
                            "\"002\" <Enter> <Enter> <Screen> \"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> "
                            "\"2100\" <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[0].text(7, 50, 51), "/:") << "the drive asked again";
  EXPECT_EQ(shots[0].text(25, 1, static_cast<int>(darvik_line(37).size())), darvik_line(37));
  EXPECT_EQ(shots[1].text(7, 50, 51), "C:") << "Tab on the empty field: the current drive";
  EXPECT_EQ(shots[2].text(25, 1, static_cast<int>(darvik_line(38).size())), darvik_line(38)) << "number again";
  EXPECT_EQ(shots[3].text(25, 1, static_cast<int>(darvik_line(20).size())), darvik_line(20)) << "date again";
  EXPECT_TRUE(d.exists("MASDAT.002"));
}

TEST(ClosingDialog, AnExistingCompanyIsReplacedOnlyAfterTheConfirmationLetter) {
  DarvikDir d(sample_company());
  other_company().write(d.dir.path());
  const auto other_files = d.company_bytes("002");
  // Any other key: the number is asked again; 003 is new.
  auto result = d.run(kToDate + "<Screen> \"N\" \"003\" <Enter> \"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> "
                                "\"2100\" <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto box = parse_snapshots(result.screens).at(0);
  const int title_x = 15 + 25 - static_cast<int>(darvik_line(46).size()) / 2 - 1;
  EXPECT_EQ(box.text(10, title_x, title_x + static_cast<int>(darvik_line(46).size()) + 1), " " + darvik_line(46) + " ");
  for (int i = 0; i < 4; ++i) {
    const std::string line = darvik_line(52 + i);
    const int x = 40 - static_cast<int>(line.size()) / 2;
    EXPECT_EQ(box.text(12 + i, x, x + static_cast<int>(line.size()) - 1), line) << "line " << 52 + i;
  }
  EXPECT_EQ(d.company_bytes("002"), other_files);
  EXPECT_TRUE(d.exists("VOSKNA.003"));

  // The letter of line 34, typed in lower case: company 002 is replaced.
  std::string letter(1, static_cast<char>(std::tolower(darvik_line(34)[0])));
  result = d.run(kToDate + "\"" + letter + "\" \"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> \"2100\" <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(d.company_bytes("002"), d.company_bytes("003"));
}

TEST(ClosingDialog, TheRunningCompanyItselfIsRefused) {
  DarvikDir d(sample_company());
  const auto names = d.file_names();
  // The same number on drive C:, and on a drive letter that names the
  // same directory.
  const std::map<std::string, std::string> env = {{"TAVIRO_DRIVE_B", d.dir.path()}};
  const auto result = d.run("\"1\" \"C\" <Enter> \"001\" <Enter> <Up> \"B\" <Enter> \"001\" <Enter> <Esc> \"0\"", false,
                            env);
  ASSERT_EQ(result.exit_status, 0);
  int shown = 0;
  for (const auto& shot : parse_snapshots(result.screens))
    if (shot.reason == "pause" && shot.text(25, 41, 40 + static_cast<int>(darvik_line(74).size())) == darvik_line(74))
      ++shown;
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(d.file_names(), names);
}

// The target company is held from its number to the end of the closing: a
// target that another program works on is refused with the line naming it
// before anything is written, and while the closing runs no program starts
// on its target. The other programs are kept running by their help viewer
// (support/program_in_help.h).
TEST(ClosingDialog, ATargetOpenInAnotherProgramIsRefusedAndTheClosingHoldsItsTarget) {
  DarvikDir d(sample_company());
  other_company().write(d.dir.path());
  const auto other_files = d.company_bytes("002");
  const std::string held = darvik_line(81) + " 002";
  auto run_on = [&d](const std::string& number, const std::string& keys) {
    test_support::ProgramRun run = test_support::company_program_run("darvik", d.dir.path(), keys);
    run.arguments[1] = number;
    run.timeout_seconds = 120;
    return run;
  };
  {
    test_support::ProgramInHelp holder(run_on("002", "<Ctrl-End> \"0\""));
    const auto names = d.file_names();
    const auto result = d.run(kToDate + "<Esc> \"0\"");
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_TRUE(message_shown(result, held)) << result.screens;
    EXPECT_EQ(d.file_names(), names);
    EXPECT_EQ(d.company_bytes("002"), other_files);
    EXPECT_EQ(holder.finish().exit_status, 0);
  }
  const std::string letter(1, darvik_line(34)[0]);
  test_support::ProgramInHelp closing(
      run_on("001", kToDate + "\"" + letter + "\" <Ctrl-End> \"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> \"2100\" <Enter> \"0\""));
  const auto outsider = test_support::run_program(run_on("002", "\"0\""));
  EXPECT_TRUE(message_shown(outsider, held)) << outsider.screens;
  EXPECT_EQ(closing.finish().exit_status, 0);
  EXPECT_NE(d.company_bytes("002"), other_files) << "the closing replaced company 002";
  EXPECT_EQ(d.load("002").journal_header.last_index, static_cast<int>(d.load("002").entries.size()));
  EXPECT_GT(d.load("002").journal_header.last_index, 0);
}

TEST(ClosingDialog, TheResultAccountMustBeAPostingAccountOfTheIndex) {
  DarvikDir d(sample_company());
  // 10 is a group: line 19; 9999 is no account: asked again silently.
  const auto result = d.run(kToAccount + "\"10\" <Enter> <Ctrl-X> \"9999\" <Enter> <Screen> <Ctrl-X> \"2100\" <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, darvik_line(19)));
  const auto shots = parse_snapshots(result.screens);
  int pauses = 0;
  for (const auto& shot : shots) pauses += shot.reason == "pause";
  EXPECT_EQ(pauses, 1) << "no message for a number that is not in the index";
  EXPECT_TRUE(d.exists("VOSKNA.002"));
}

}  // namespace
