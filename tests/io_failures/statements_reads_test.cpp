// The printed statements, ledger cards, balances, trial balance and VAT
// journal with each read failing.
#include <gtest/gtest.h>

#include "io_failures/read_runs.h"

namespace io_failures {
namespace {

ReadPath report(const std::string& program, const std::string& script) {
  ReadPath path;
  path.name = program + " " + script;
  path.program = program;
  path.prepare = write_generated_company;
  path.keys = report_script(script) + " \"0\"";
  return path;
}

TEST(ReportReadFailures, StatementByScan) { check_read_path(report("conti", "statement_busy")); }

TEST(ReportReadFailures, LedgerCardOfTheBusyAccount) { check_read_path(report("conti", "card_busy")); }

TEST(ReportReadFailures, LedgerCardsOfAllAccounts) { check_read_path(report("conti", "cards_all")); }

TEST(ReportReadFailures, BalanceWithAPeriod) { check_read_path(report("quorvent", "balance_period")); }

TEST(ReportReadFailures, TrialBalance) { check_read_path(report("tresk", "trial_balance")); }

TEST(ReportReadFailures, VatJournal) { check_read_path(report("lumbra", "vat_journal")); }

TEST(ReportReadFailures, VatJournalDetailed) { check_read_path(report("lumbra", "vat_journal_detailed")); }

}  // namespace
}  // namespace io_failures
