// The account statement by journal scan, in the balance-sheet program's
// form and in the account-statement program's: the screen rows of both
// layouts and of currency mode, the page pause, the totals and the count
// warning, account 0, the filters, the dialog's refusals, and the printed
// statement against golden files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/text_slot.h"
#include "statements/statements_run.h"
#include "support/record_fields.h"

namespace {

using namespace statements_test;

// The balance-sheet program's statement: item 2, the submenu's first
// (screen) or second (printed) entry, the answers, and the keys after.
std::string quorvent_statement(bool printed, const std::string& answers) {
  return std::string("\"2\" ") + (printed ? "\"p\" " : "\"s\" ") + answers;
}

// Currency and layout keys, both dates empty, the account, no VAT code.
std::string plain_answers(const std::string& currency, const std::string& layout, const std::string& account) {
  return currency + " " + layout + " <Enter> <Enter> " + typed(account) + " <Enter>";
}

int bells(const test_support::ProgramResult& result) {
  int n = 0;
  for (std::size_t at = result.events.find("bell"); at != std::string::npos; at = result.events.find("bell", at + 1))
    ++n;
  return n;
}

// Account 1000 is on 18 entries: 4, 8, …, 24 debit it at 100i+0.50, 3, 7, …, 23 debit it at 30i,
// and 1, 5, …, 21 credit it at 50i. That gives debits of 8'403.00 + 2'340.00 = 10'743.00 and
// credits of 3'300.00. The list window runs from row 5 to row 20, so it holds sixteen of them.
TEST(QuorventStatement, RunningBalanceRowsPauseAfterSixteenEntries) {
  DataDir data(ledger_company());
  auto run = run_quorvent(
      data, quorvent_statement(false, plain_answers("\"n\"", "\"y\"", "1000")) + " <Screen> <Enter> <Screen> <Enter> \"0\"",
      {.snapshot_on_pause = true});
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& first = run.screen(0);
  // The running balance starts from zero, not from the previous year's 5000. Entry 1 gives -50.00,
  // entry 3 adds 90.00 and entry 4 adds 400.50, so row 7 shows 440.50.
  EXPECT_EQ(first.text(5),
            "010124 4000    1000     Entry 1                                       50.00         -50.00     1");
  EXPECT_EQ(first.text(7),
            "100124 1000    3200    1 Entry 4                       400.50                       440.50     4");
  // The sixteenth entry of the account is entry 21, on row 20, the last row before the pause.
  EXPECT_EQ(first.text(20).substr(0, 32), "130324 4000    1000     Entry 21");
  // Row 25 carries the pause message, padded with blanks to column 39.
  EXPECT_EQ(first.text(25, 1, 39), quorvent_line(17) + std::string(39 - quorvent_line(17).size(), ' '));
  EXPECT_EQ(first.text(23),
            "1000    Cash                    10'743.00        3'300.00        7'443.00    17                 ");

  // After the key the list goes on below the rows shown; the totals follow
  // on row 22 and the count warning, for 18 entries against a count of 17
  // (the one-sided entry 12 is not counted by posting).
  const auto& second = run.screen(1);
  EXPECT_EQ(second.text(20).substr(0, 33), "220324 1000    3200    1 Entry 24");
  EXPECT_EQ(second.text(22),
            "Total                           10'743.00        3'300.00        7'443.00    18                 ");
  // The warning can only be found because snapshot_on_pause keeps the screens taken at the waits.
  EXPECT_TRUE(run.showed(quorvent_line(38)));
}

// Account 3200 is credited by entries 2, 6, …, 22 at 80i and by 4, 8, …, 24 at 100i+0.50, less
// entry 12, which lost its credit side. That makes eleven entries with credits of 5'760.00 +
// 7'202.50 = 12'962.50.
TEST(QuorventStatement, LayoutNShowsDocumentVatCodeAndCurrencyCode) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, quorvent_statement(false, plain_answers("\"n\"", "\"n\"", "3200")) +
                                    " <Screen> <Enter> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& s = run.screen(0);
  // Layout N shows the document number 700+i and, for entry 2, which was entered in currency 1,
  // the code USD.
  EXPECT_EQ(s.text(5), "040124 1100    3200    702   Entry 2                 USD                        160.00    2     ");
  EXPECT_EQ(s.text(6), "100124 1000    3200    704  1 Entry 4                                            400.50    4    ");
  EXPECT_EQ(s.text(22).substr(0, 73), "Total                                0.00       12'962.50      -12'962.50");
  EXPECT_EQ(bells(run.result), 0) << "eleven entries and a count of eleven: no warning";
}

// Account 1100 is debited by entries 2, 6, …, 22 at 80i in home currency and 76i in USD. The
// totals stay at the home sum, 80 × 72 = 5'760.00.
TEST(QuorventStatement, CurrencyModeAddsTheSideCurrencyRowAndKeepsHomeTotals) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, quorvent_statement(false, plain_answers("\"y\"", "\"n\"", "1100")) +
                                    " <Screen> <Enter> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& s = run.screen(0);
  EXPECT_EQ(s.text(5), "040124 1100    3200    702   Entry 2                 USD          160.00                  2     ");
  // The second row gives the side amount, 76 × 2 = 152.00, marked D for the debit side.
  EXPECT_EQ(s.text(6), std::string(43, ' ') + "USD          152.00D" + std::string(33, ' '));
  EXPECT_EQ(s.text(22).substr(0, 73), "Total                            5'760.00            0.00        5'760.00");

  // The layout with a running balance: the currency letter takes its
  // column from the description, so that the row keeps to the window's
  // width, and the second row carries the currency balance.
  run = run_quorvent(data, quorvent_statement(false, "\"y\" \"y\" " + date_keys(1, 2, 2024) + " <Enter> " +
                                                         typed("1100") + " <Enter> <Screen> <Enter> \"0\""));
  const auto& r = run.screen(0);
  // Only entries dated from 1 February pass, so entry 10 (800.00) comes first. Entry 14 (1'120.00)
  // then brings the balance to 1'920.00.
  EXPECT_EQ(r.text(5), "040224 1100    3200     Entry 10              U        800.00                       800.00    10");
  EXPECT_EQ(r.text(6), std::string(38, ' ') + "USD              760.00D" + std::string(22, ' ') + "760.00" +
                           std::string(6, ' '));
  EXPECT_EQ(r.text(7), "160224 1100    3200     Entry 14              U      1'120.00                     1'920.00    14");
}

// Entry 12 alone has credit account 0. Its 1'200.50 (100 × 12 + 0.50) stands as a credit, and the
// balance is its negative.
TEST(QuorventStatement, AccountZeroListsTheEntriesWithAnEmptySide) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, quorvent_statement(false, plain_answers("\"n\"", "\"y\"", "0")) +
                                    " <Screen> <Enter> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& s = run.screen(0);
  EXPECT_EQ(s.text(5),
            "100224 1000    0       1 Entry 12                                  1'200.50      -1'200.50    12");
  // Row 6 is blank because account 0 has no other entry.
  EXPECT_EQ(s.text(6), std::string(96, ' '));
  EXPECT_EQ(s.text(23, 1, 31), "0      " + quorvent_line(49));
  EXPECT_EQ(bells(run.result), 0) << "no count warning for account 0";
}

TEST(StatementDialog, ShortAndUnknownAccountNumbersAreAskedAgain) {
  struct Case {
    std::string program;
    std::string start;
    std::string short_text;
    std::string unknown_text;
    std::string after;  // the balance-sheet program waits after a screen run
  };
  const std::vector<Case> cases = {
      {"quorvent", "\"2\" \"s\"", quorvent_line(16), quorvent_line(31), "<Enter>"},
      {"conti", "\"1\"", conti_line(54), conti_line(31), ""},
  };
  for (const auto& c : cases) {
    // Each program gets a fresh directory, so the first run's printer file and company files
    // cannot affect the second.
    DataDir data(ledger_company());
    // 99 is refused at once; 9999 after the VAT code; then 3200 is listed.
    const std::string keys = c.start + " \"n\" \"y\" <Enter> <Enter> " + typed("99") + " " + typed("9999") + " <Enter> " +
                             typed("3200") + " <Enter> <Screen> " + c.after + " \"0\"";
    auto run = run_statement_program(c.program, data.path(), keys, {.snapshot_on_pause = true});
    EXPECT_EQ(run.result.exit_status, 0) << c.program;
    EXPECT_TRUE(run.showed(c.short_text)) << c.program;
    EXPECT_TRUE(run.showed(c.unknown_text)) << c.program;
    // Row 23 shows the account that was finally accepted, 3200, so neither refused number stopped
    // the dialog.
    EXPECT_EQ(run.screen(0).text(23, 1, 13), "3200    Sales") << c.program;
  }
}

// The from-date of 1 March lies after the to-date of 1 February, so no entry passes.
TEST(StatementFilters, DatesAndVatCode) {
  DataDir data(ledger_company());
  // From-date after the to-date: nothing passes, the totals are zero, and
  // with a date limit there is no count warning.
  auto run = run_quorvent(data, quorvent_statement(false, "\"n\" \"y\" " + date_keys(1, 3, 2024) + " " +
                                                              date_keys(1, 2, 2024) + " " + typed("1000") +
                                                              " <Enter> <Screen> <Enter> \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  // An empty list leaves the first list row blank.
  EXPECT_EQ(run.screen(0).text(5), std::string(96, ' '));
  EXPECT_EQ(run.screen(0).text(22).substr(0, 80),
            "Total                                0.00            0.00            0.00     0 ");
  EXPECT_EQ(bells(run.result), 0);

  // A VAT code alone lists that code's entries and still warns on the count.
  run = run_quorvent(data, quorvent_statement(false, "\"n\" \"y\" <Enter> <Enter> " + typed("1000") + " " + typed("1") +
                                                         " <Screen> <Enter> \"0\""),
                     {.snapshot_on_pause = true});
  ASSERT_EQ(run.result.exit_status, 0);
  // Column 24 is the VAT code column of layout Y. The six entries of 1000 with code 1 are entries
  // 4, 8, 12, 16, 20 and 24, on rows 5 to 10.
  for (int y = 5; y <= 10; ++y) EXPECT_EQ(run.screen(0).text(y, 24, 24), "1") << y;
  EXPECT_EQ(run.screen(0).text(11, 1, 6), "      ");
  // The totals count only the six entries listed. The warning below still appears because six
  // differs from the posted count of 17.
  EXPECT_EQ(run.screen(0).text(22, 75, 79), "    6");
  EXPECT_TRUE(run.showed(quorvent_line(38)));
}

TEST(QuorventStatement, PrintedInHomeAndInCurrencyMode) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, quorvent_statement(true, plain_answers("\"n\"", "\"y\"", "1000")) + " \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  expect_golden(data.printed(), "quorvent_statement.txt");

  // The currency printout covers account 1100 from 1 February, in the same directory as the first
  // printout.
  run = run_quorvent(data, quorvent_statement(true, "\"y\" \"y\" " + date_keys(1, 2, 2024) + " <Enter> " +
                                                        typed("1100") + " <Enter> \"0\""));
  ASSERT_EQ(run.result.exit_status, 0);
  expect_golden(data.printed(), "quorvent_statement_currency.txt");
}

TEST(QuorventStatement, EscWhilePrintingStopsWithTheStoppedTotal) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, quorvent_statement(true, plain_answers("\"n\"", "\"y\"", "1000")) +
                                    " <Ahead> <Esc> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const std::string printed = data.printed();
  // Message 95 is printed when the job is stopped; message 172 is not reached.
  EXPECT_NE(printed.find(quorvent_line(95)), std::string::npos);
  EXPECT_EQ(printed.find(quorvent_line(172)), std::string::npos);
  EXPECT_NE(printed.find("     1\n\r"), std::string::npos) << "one entry printed";
  // The job ends with printer codes 3 and 11, which use_visible_printer_codes renders as "<3>" and
  // "<11>".
  EXPECT_EQ(printed.substr(printed.size() - 7), "<3><11>") << "the job is ended";
  EXPECT_EQ(bells(run.result), 0) << "a stopped run gives no count warning";

  // The next screen run of the same account warns again.
  run = run_quorvent(data, quorvent_statement(false, plain_answers("\"n\"", "\"y\"", "1000")) +
                               " <Enter> <Enter> \"0\"");
  EXPECT_EQ(bells(run.result), 1);
}

TEST(QuorventStatement, APrinterThatCannotBeOpenedStopsBeforeAnything) {
  auto company = ledger_company();
  // Printer device 1 is pointed at a path that cannot be opened.
  test_support::put_slot_text(company.company.printer_device_1, "/nonexistent/lpt1");
  DataDir data(company);
  auto run = run_quorvent(data, quorvent_statement(true, plain_answers("\"n\"", "\"y\"", "1000")) +
                                    " <Screen> \"0\"",
                          {.snapshot_on_pause = true});
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_TRUE(run.showed(quorvent_line(70)));
  // Row 5 is blank, so nothing was listed after the open failed.
  EXPECT_EQ(run.screen(0).text(5), std::string(96, ' '));
}

// The three statements run in one session, and screen(0), screen(1) and screen(2) are the
// snapshots after each run in turn.
TEST(ContiStatement, RowsOfBothLayoutsAndCurrencyTotals) {
  DataDir data(ledger_company());
  auto run = run_conti(data, "\"1\" " + plain_answers("\"n\"", "\"n\"", "3200") + " <Screen> \"1\" " +
                                 plain_answers("\"y\"", "\"y\"", "1100") + " <Screen> \"1\" " +
                                 plain_answers("\"y\"", "\"n\"", "1100") + " <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << "a screen run ends without waiting for a key";
  // In this program's layout N the amount carries its side letter, C here because 3200 is the
  // credited account.
  EXPECT_EQ(run.screen(0).text(5),
            "040124 1100   3200   Entry 2                          USD         160.00C                      2");
  EXPECT_EQ(run.screen(0).text(6),
            "100124 1000   3200   Entry 4                                      400.50C                      4");
  EXPECT_EQ(run.screen(0).text(22, 1, 94),
            "Total                                               0.00       12'962.50      -12'962.50    11");
  EXPECT_EQ(run.screen(0).text(23, 1, 40), "3200    Sales                           ");

  EXPECT_EQ(run.screen(1).text(5),
            "040124 1100   3200   Entry 2                        USD         160.00D             160.00     2");
  // The currency balance follows the side amount, 152.00 after entry 2.
  EXPECT_EQ(run.screen(1).text(6), std::string(52, ' ') + "USD         152.00D             152.00" + std::string(6, ' '));
  // Currency mode: the totals are the currency sums.
  EXPECT_EQ(run.screen(1).text(22, 1, 94),
            "Total                                           5'472.00            0.00        5'472.00     6");

  // Layout N's second row also shows the document number 702 from column 22.
  EXPECT_EQ(run.screen(2).text(6), std::string(21, ' ') + "702" + std::string(30, ' ') + "USD         152.00D" +
                                       std::string(23, ' '));
}

TEST(ContiStatement, PrintedStatementsOfAnAccountAndOfTheEmptySides) {
  DataDir data(ledger_company());
  auto run = run_conti(data, "\"2\" " + plain_answers("\"n\"", "\"y\"", "1000") + " \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  expect_golden(data.printed(), "conti_statement.txt");

  // Account 0 prints only entry 12, the one entry with an empty side.
  run = run_conti(data, "\"2\" " + plain_answers("\"n\"", "\"y\"", "0") + " \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  expect_golden(data.printed(), "conti_statement_empty_sides.txt");
}

}  // namespace
