// Start-up and main loop of the balance-sheet and the account-statement
// programs, run end to end: the failures with their messages and exit
// statuses, the entry count, the archive warning box, the items without a
// function and the information submenu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/journal_record.h"
#include "statements/statements_run.h"

namespace {

using namespace statements_test;

struct Program {
  std::string name;
  std::string (*line)(int);
};

const std::vector<Program> kPrograms = {{"quorvent", quorvent_line}, {"conti", conti_line}};

TEST(StatementsStartup, WithoutArgumentsEndsAtOnceDrawingNothing) {
  for (const auto& p : kPrograms) {
    DataDir data(ledger_company());
    auto run = run_statement_program(p.name, data.path(), "", {.arguments = {}});
    EXPECT_EQ(run.result.exit_status, 0) << p.name;
    EXPECT_EQ(run.result.events, "") << p.name;
    for (const auto& shot : run.shots)
      for (const auto& row : shot.rows) EXPECT_EQ(row, std::string(96, ' ')) << p.name;
  }
}

TEST(StatementsStartup, MissingFilesShowTheirMessageAndEndWithTheirExitStatus) {
  struct Case {
    std::string program;
    std::string removed;
    std::string text;
    int exit_status;
  };
  const std::vector<Case> cases = {
      {"quorvent", "DITTA.001", "file DITTA.001 !", 255},
      {"quorvent", "QUORVENT.ENG", "File QUORVENT.ENG !", 255},
      {"quorvent", "MASDAT.001", quorvent_line(64), 255},
      {"quorvent", "VOSKNA.001", quorvent_line(65), 255},
      {"conti", "DITTA.001", "File DITTA.001 !", 255},
      {"conti", "ZIZEZ.ENG", "File ZIZEZ.ENG !", 255},
      {"conti", "MASDAT.001", conti_line(51), 255},
      {"conti", "VOSKNA.001", conti_line(52), 255},
  };
  for (const auto& c : cases) {
    DataDir data(ledger_company());
    std::filesystem::remove(data.file(c.removed));
    auto run = run_statement_program(c.program, data.path(), "", {.snapshot_on_pause = true});
    EXPECT_EQ(run.result.exit_status, c.exit_status) << c.program << " " << c.removed;
    ASSERT_FALSE(run.shots.empty()) << c.program << " " << c.removed;
    EXPECT_EQ(run.shots[0].reason, "pause");
    EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(c.text.size())), c.text)
        << c.program << " " << c.removed;
  }
}

TEST(StatementsStartup, UnreadableHeadersEndTheProgram) {
  // A journal header that cannot be read shows its line; an accounts
  // header that cannot be read ends without a message.
  const std::vector<Program> programs = kPrograms;
  const int journal_header_lines[] = {66, 53};
  for (std::size_t i = 0; i < programs.size(); ++i) {
    DataDir data(ledger_company());
    test_support::write_file(data.file("VOSKNA.001"), std::string(60, '\0'));
    auto run = run_statement_program(programs[i].name, data.path(), "", {.snapshot_on_pause = true});
    EXPECT_EQ(run.result.exit_status, 255);
    const std::string text = programs[i].line(journal_header_lines[i]);
    EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(text.size())), text);

    DataDir short_accounts(ledger_company());
    test_support::write_file(short_accounts.file("MASDAT.001"), std::string(100, '\0'));
    run = run_statement_program(programs[i].name, short_accounts.path(), "", {.snapshot_on_pause = true});
    EXPECT_EQ(run.result.exit_status, 255);
    EXPECT_EQ(run.result.events.find("bell"), std::string::npos) << programs[i].name;
  }
}

TEST(StatementsStartup, TheScreenShowsTheEntryCountAndTheBuildLine) {
  DataDir data(ledger_company());
  auto q = run_quorvent(data, "<Screen> \"0\"");
  EXPECT_EQ(q.result.exit_status, 0);
  EXPECT_EQ(q.screen(0).text(21, 91, 96), "    24");
  EXPECT_EQ(q.screen(0).text(3, 1, 13), quorvent_line(0));
  EXPECT_EQ(q.screen(0).text(24, 41, 54), "008  5-08-2022");

  auto c = run_conti(data, "<Screen> \"0\"");
  EXPECT_EQ(c.result.exit_status, 0);
  EXPECT_EQ(c.screen(0).text(21, 92, 96), "   24");
  EXPECT_EQ(c.screen(0).text(3, 1, 18), conti_line(0));
  EXPECT_EQ(c.screen(0).text(24, 41, 54), "011  5-04-2022");
  EXPECT_EQ(c.screen(0).text(4, 1, 14), "Date   Debit  ");
}

// Row 12 of the warning box (columns 20 to 60): its text centred between
// the sides of the frame.
std::string centred_in_frame(const std::string& text) {
  const std::size_t before = (39 - text.size()) / 2;
  return "\u2502" + std::string(before, ' ') + text + std::string(39 - before - text.size(), ' ') + "\u2502";
}

// The warning box overwrites no other box: the banner of the start does not
// stand out beside it or above it.
void expect_nothing_beside_the_box(const test_support::Snapshot& screen) {
  for (int row = 6; row <= 15; ++row)
    EXPECT_EQ(screen.text(row, 61, 72), std::string(12, ' ')) << "row " << row << ":\n" << screen.text(row);
  for (int row = 6; row <= 9; ++row)
    EXPECT_EQ(screen.text(row, 20, 72), std::string(53, ' ')) << "row " << row << ":\n" << screen.text(row);
}

TEST(StatementsStartup, TheArchiveWarningReturnsBeforeEveryMenuChoice) {
  auto company = ledger_company();
  company.journal_header.archive_state = records::ArchiveState::accounts_corrected;
  DataDir data(company);
  // Item 1 has no function in the balance-sheet program; item 5 none in
  // the account-statement program.
  auto q = run_quorvent(data, "<Screen> \"1\" <Screen> \"0\"", {.snapshot_on_pause = true});
  EXPECT_EQ(q.result.exit_status, 0);
  EXPECT_NE(q.screen(0).text(10, 20, 60).find(quorvent_line(14)), std::string::npos);
  EXPECT_EQ(q.screen(0).text(12, 20, 60), centred_in_frame(quorvent_line(52)));
  expect_nothing_beside_the_box(q.screen(0));
  EXPECT_NE(q.screen(1).text(10, 20, 60).find(quorvent_line(14)), std::string::npos);
  EXPECT_TRUE(q.showed(quorvent_line(19)));

  auto c = run_conti(data, "<Screen> \"5\" <Screen> \"0\"", {.snapshot_on_pause = true});
  EXPECT_EQ(c.result.exit_status, 0);
  EXPECT_NE(c.screen(0).text(10, 20, 60).find(conti_line(15)), std::string::npos);
  EXPECT_EQ(c.screen(0).text(12, 20, 60), centred_in_frame(conti_line(38)));
  expect_nothing_beside_the_box(c.screen(0));
  EXPECT_NE(c.screen(1).text(10, 20, 60).find(conti_line(15)), std::string::npos);
  EXPECT_TRUE(c.showed(conti_line(19)));
}

TEST(StatementsStartup, WithoutArchiveStateThereIsNoWarningBox) {
  DataDir data(ledger_company());
  auto q = run_quorvent(data, "<Screen> \"0\"");
  EXPECT_EQ(q.screen(0).text(10, 20, 60).find(quorvent_line(14)), std::string::npos);
  auto c = run_conti(data, "<Screen> \"0\"");
  EXPECT_EQ(c.screen(0).text(10, 20, 60).find(conti_line(15)), std::string::npos);
}

TEST(QuorventInfoMenu, TheBannerEntryLeavesTheBannerUntilTheNextChoice) {
  DataDir data(ledger_company());
  // Item 12 (Info) by its letter; the banner shows, and goes with the next
  // menu choice (item 1, which has no function).
  auto run = run_quorvent(data, "\"1\" \"i\" \"b\" <Screen> \"1\" <Screen> \"0\"");
  EXPECT_EQ(run.result.exit_status, 0);
  EXPECT_NE(run.screen(0).text(6, 28, 68).find("Bookkeeping Suite"), std::string::npos);
  EXPECT_EQ(run.screen(1).text(6, 28, 68).find("Bookkeeping Suite"), std::string::npos);
  EXPECT_EQ(run.screen(0).text(8, 40, 75).find(quorvent_line(177)), std::string::npos)
      << "the submenu's area is put back";
}

TEST(QuorventInfoMenu, EscPutsTheScreenBack) {
  DataDir data(ledger_company());
  // Item 1 first takes the banner away.
  auto run = run_quorvent(data, "\"1\" <Screen> \"i\" <Screen> <Esc> <Screen> \"0\"");
  EXPECT_EQ(run.result.exit_status, 0);
  EXPECT_NE(run.screen(1).text(7, 40, 75).find(quorvent_line(177)), std::string::npos);
  for (int y = 7; y <= 24; ++y) EXPECT_EQ(run.screen(2).text(y, 40, 75), run.screen(0).text(y, 40, 75)) << y;
}

}  // namespace

namespace {

using namespace statements_test;

TEST(QuorventStatementsMenu, RemembersTheEntryRunAndForgetsItOnEsc) {
  DataDir data(ledger_company());
  // Cards on screen, left at the first question; Enter in the submenu runs
  // the cards again (the from-date prompt of the cards); Esc in the
  // submenu forgets it, and Enter then runs the statement.
  auto run = run_quorvent(data,
                          "\"2\" \"l\" <Esc> \"2\" <Enter> \"n\" \"y\" <Screen> <Esc> \"2\" <Esc> \"2\" <Enter> \"n\" "
                          "\"y\" <Screen> <Esc> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.screen(0).text(25, 1, static_cast<int>(quorvent_line(56).size())), quorvent_line(56));
  EXPECT_EQ(run.screen(1).text(25, 1, static_cast<int>(quorvent_line(164).size())), quorvent_line(164));
}

}  // namespace

namespace {

using namespace statements_test;

TEST(QuorventInfoMenu, TheCompanyAndPrinterBoxesShowTheirLines) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, "\"1\" \"i\" \"c\" <Screen> <Enter> <Screen> \"i\" \"p\" <Screen> <Enter> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& company = run.screen(0);
  EXPECT_NE(company.text(9, 10, 73).find(quorvent_line(104)), std::string::npos);
  EXPECT_EQ(company.text(10, 11, 38), quorvent_line(105) + std::string(25 - quorvent_line(105).size(), ' ') + " : ");
  EXPECT_NE(company.text(10, 39, 73).find(" 001"), std::string::npos);
  EXPECT_EQ(company.text(12, 11, 54), quorvent_line(107) + std::string(25 - quorvent_line(107).size(), ' ') +
                                          " : Test Company Ltd");
  // The box goes and the submenu with it.
  EXPECT_EQ(run.screen(1).text(9, 10, 73).find(quorvent_line(104)), std::string::npos);

  const auto& printer = run.screen(2);
  EXPECT_NE(printer.text(9, 18, 64).find(quorvent_line(111)), std::string::npos);
  EXPECT_EQ(printer.text(10, 19, 57), quorvent_line(112) + std::string(32 - quorvent_line(112).size(), ' ') + " : lpt1");
  EXPECT_EQ(printer.text(12, 19, 55), quorvent_line(114) + std::string(32 - quorvent_line(114).size(), ' ') + " : 80");
}

}  // namespace
