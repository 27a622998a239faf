// The state of the statement module that the balance-sheet program and the
// account-statement program carry: the company's open files, the one
// account record and the one journal record the program works on, the
// statement's account, counts and running sums, the period and filters
// that the printed page headers read, and the printed page's geometry and
// counters. One instance lives for the program's run.
#pragma once
#include <array>
#include <cstdint>

#include "app/printout.h"
#include "app/startup.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"

namespace statements {

// An account number as the account form makes it: up to seven digits,
// typed into a field of this mask; kept as typed in a text of this size.
constexpr const char* kAccountNumberMask = "#######";
constexpr int kTypedAccountSize = 8;

struct StatementForm;

struct StatementState {
  // The running program's form of the module, chosen at its start.
  const StatementForm* form = nullptr;
  // Accounts and journal files kept open for the run (and the company
  // record file where the program keeps it), with their headers.
  app::ProgramFiles files;
  // last_index of the journal header + 1, as read at start.
  int journal_count = 1;
  // The journal header's archive state as the program keeps it: read at
  // start, 4 once a ledger-card run found a broken chain.
  int archive_state = 0;
  // Today's date from the header rows.
  records::PackedDate today = 0;

  // The account-record buffer and the journal-record buffer.
  records::AccountRecord account{};
  records::JournalRecord entry{};

  // The statement's account (0: the entries with an empty side) and its
  // listed entries with their running sums.
  std::int32_t statement_account = 0;
  int statement_lines = 0;
  double statement_debit = 0;
  double statement_credit = 0;
  double statement_debit_cur = 0;
  double statement_credit_cur = 0;
  // The upper-cased key of the layout question: 'N' leaves the running
  // balance out of the screen rows.
  int statement_layout_key = 0;
  std::array<char, kTypedAccountSize> typed_account_text{};

  // The period (0: open), the analysis-code filter, the month and the
  // class of the balance report; read by the printed page headers.
  records::PackedDate report_from_date = 0;
  records::PackedDate report_to_date = 0;
  int report_journal_code = 0;
  int report_month = 0;
  int report_class = 0;
  // 1 after Esc stopped a printed run.
  int report_stopped = 0;
  // The printout of a printed run: its device, margins, the line counter
  // and the page number.
  app::Printout print;

  // The ledger cards' sums of the entries before and after the period, in
  // the home currency; those before it also (_cur) in the account side's
  // currency, from which the currency view's running balance goes on.
  double before_debit = 0;
  double before_credit = 0;
  double before_debit_cur = 0;
  double before_credit_cur = 0;
  int before_count = 0;
  double after_debit = 0;
  double after_credit = 0;
  int after_count = 0;
  // The first chain entry dated on or after the from-date; 0: none.
  std::int32_t first_in_period = 0;
};

extern StatementState state;

// Item 0: the files of the run closed (the company record's where the
// program keeps it open).
void close_statement_files();

}  // namespace statements
