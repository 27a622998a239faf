// The printed statements, ledger cards, balances, trial balance and VAT
// journal with each read failing.
#include <gtest/gtest.h>

#include "io_failures/read_runs.h"
#include "support/shipped_texts.h"

namespace io_failures {
namespace {

ReadPath keyed(const std::string& name, const std::string& program, const std::string& keys) {
  ReadPath path;
  path.name = program + " " + name;
  path.program = program;
  path.prepare = write_generated_company;
  path.keys = keys + " \"0\"";
  return path;
}

ReadPath report(const std::string& program, const std::string& script) {
  return keyed(script, program, report_script(script));
}

TEST(ReportReadFailures, StatementByScan) { check_read_path(report("conti", "statement_busy")); }

TEST(ReportReadFailures, LedgerCardOfTheBusyAccount) { check_read_path(report("conti", "card_busy")); }

TEST(ReportReadFailures, LedgerCardsOfAllAccounts) { check_read_path(report("conti", "cards_all")); }

TEST(ReportReadFailures, BalanceWithAPeriod) { check_read_path(report("quorvent", "balance_period")); }

// The balance-sheet program's own runs: item 3 "Year printed" (its figures
// are the ones gathered at start), and item 2 with the statement and the
// ledger cards printed.
TEST(ReportReadFailures, BalanceSheetForTheYear) {
  check_read_path(keyed("balance_year", "quorvent", "\"3\" \"r\" \"n\""));
}

TEST(ReportReadFailures, BalanceSheetStatementByScan) {
  check_read_path(report("quorvent", "quorvent_statement_busy"));
}

TEST(ReportReadFailures, BalanceSheetLedgerCardOfTheBusyAccount) {
  check_read_path(report("quorvent", "quorvent_card_busy"));
}

TEST(ReportReadFailures, BalanceSheetLedgerCardsOfAllAccounts) {
  check_read_path(report("quorvent", "quorvent_cards_all"));
}

TEST(ReportReadFailures, TrialBalance) { check_read_path(report("tresk", "trial_balance")); }

// Item 6: the accounts whose number begins with 1, printed, without
// currency rows.
TEST(ReportReadFailures, TrialBalanceAccountList) {
  check_read_path(keyed("account_list", "tresk", "\"6\" \"n\" \"1\" <Enter>"));
}

TEST(ReportReadFailures, VatJournal) { check_read_path(report("lumbra", "vat_journal")); }

TEST(ReportReadFailures, VatJournalDetailed) { check_read_path(report("lumbra", "vat_journal_detailed")); }

// The same printouts with their writes and close failing: each says that
// it was not written, naming the printer file.
std::string printout_failed(const std::string& text_file, int line) {
  return test_support::shipped_text_line(text_file, line);
}

TEST(PrintoutWriteFailures, Statement) {
  check_output_write_failures(report("conti", "statement_busy"), printout_failed("ZIZEZ.ENG", 73));
}

TEST(PrintoutWriteFailures, BalanceSheetForTheYear) {
  check_output_write_failures(keyed("balance_year", "quorvent", "\"3\" \"r\" \"n\""),
                              printout_failed("QUORVENT.ENG", 205));
}

TEST(PrintoutWriteFailures, TrialBalance) {
  check_output_write_failures(report("tresk", "trial_balance"), printout_failed("TRESK.ENG", 89));
}

TEST(PrintoutWriteFailures, TrialBalanceAccountList) {
  check_output_write_failures(keyed("account_list", "tresk", "\"6\" \"n\" \"1\" <Enter>"),
                              printout_failed("TRESK.ENG", 89));
}

TEST(PrintoutWriteFailures, VatJournal) {
  check_output_write_failures(report("lumbra", "vat_journal"), printout_failed("LUMBRA.ENG", 84));
}

// The same printouts when the printer cannot be opened: each program says
// its own line and prints nothing.
TEST(PrinterOpenFailures, StatementsBalancesTrialBalanceAndVatJournal) {
  struct Case {
    ReadPath path;
    const char* texts;
    int line;
  };
  const Case cases[] = {
      {report("conti", "statement_busy"), "ZIZEZ.ENG", 55},
      {keyed("balance_year", "quorvent", "\"3\" \"r\" \"n\""), "QUORVENT.ENG", 70},
      {report("quorvent", "quorvent_statement_busy"), "QUORVENT.ENG", 70},
      {report("tresk", "trial_balance"), "TRESK.ENG", 54},
      {keyed("account_list", "tresk", "\"6\" \"n\" \"1\" <Enter>"), "TRESK.ENG", 54},
      {report("lumbra", "vat_journal"), "LUMBRA.ENG", 40},
  };
  for (const Case& c : cases) check_printer_open_failure(c.path, test_support::shipped_text_line(c.texts, c.line));
}

}  // namespace
}  // namespace io_failures
