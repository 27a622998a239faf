// The account statement by journal scan.
#include <cstdio>

#include "app/printout.h"
#include "app/failed_call.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/screen.h"
#include "records/account_index.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "statements/shared/run_support.h"
#include "statements/shared/statement_dialog.h"
#include "statements/shared/statement_print.h"
#include "statements/shared/statement_rows.h"
#include "statements/shared/statement_runs.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace statements {
namespace {

// The index cell of the statement's account as the form looks it up, or -1.
int find_statement_account(AccountLookup lookup) {
  // By typed text the search uses the text typed into the dialog; otherwise it uses the account
  // number in state.statement_account.
  if (lookup == AccountLookup::by_typed_text)
    return records::find_account_slot_by_text(app::account_index, state.typed_account_text.data());
  return records::find_account_slot(app::account_index, state.statement_account);
}

// The dialog and the account's row; false when the dialog was ended.
[[nodiscard]] bool ask_statement(const StatementForm& f, DialogAnswers& answers) {
  // The question the dialog starts at: 0 on the first pass, and the account question after a
  // failed lookup, so only the account is asked again.
  int first = 0;
  for (;;) {
    if (!run_dialog(f.statement_dialog, first, answers)) return false;
    // Account 0 needs no lookup, so no account record is read for it.
    if (state.statement_account == 0) break;
    const int slot = find_statement_account(f.statement_lookup);
    // A slot of -1 means the account is not in the index: the message is shown and the loop asks
    // for the account again.
    if (slot >= 0) {
      const console::IoResult read = records::read_record(state.files.accounts, state.account, slot);
      if (read) break;
      // The account is there but cannot be read: no statement of it.
      app::show_failed_call(app::FailureKind::read, read);
      return false;
    }
    ui::show_message(ui::message(f.not_found_line));
    first = question_index(f.statement_dialog, Question::account);
  }
  show_account_row(f.statement_account_row);
  return true;
}

// Each date bound is inclusive, and a bound of 0 leaves that side open; a VAT code of 0 matches
// any entry. For example, with from 0 and to D, every entry dated D or earlier on the account is
// listed. The account may stand on either side of the entry.
bool entry_is_listed(const DialogAnswers& answers) {
  const records::JournalRecord& e = state.entry;
  if (state.report_from_date != 0 && e.entry_date < state.report_from_date) return false;
  if (state.report_to_date != 0 && e.entry_date > state.report_to_date) return false;
  if (answers.vat_code != 0 && e.vat_code != answers.vat_code) return false;
  return e.debit_account == state.statement_account || e.credit_account == state.statement_account;
}

void start_printed_statement(const StatementForm& f) {
  state.report_stopped = 0;
  f.show_prompt(f.printing_prompt);
  set_list_window();
  state.print.page_number = 1;
  start_print_job();
  f.print_page_header(1, true);
}

// line_counter counts printed lines, which page_is_full checks before a page break.
void print_listed_entry(const StatementForm& f, int record, bool currency_mode) {
  if (has_second_row(f.statement_rows, currency_mode)) {
    print_statement_currency_line(record);
  } else {
    print_statement_line(record);
  }
  ++state.print.line_counter;
}

// Esc typed while printing stops the scan; any other key is dropped.
bool stop_requested() {
  // The key check does not wait, so printing goes on when no key is waiting.
  if (!console::key_available_in_loop()) return false;
  if (ui::read_key() != ui::key::esc) return false;
  state.report_stopped = 1;
  return true;
}

void show_screen_totals(const StatementForm& f, bool currency_mode) {
  console::reset_window();
  // Currency sums are shown only when the run is in currency mode and the form has currency
  // totals.
  const bool currency_sums = currency_mode && f.currency_totals;
  show_sum_row(f.statement_screen_total, ui::message(f.screen_total_label), shown_debit(currency_sums),
               shown_credit(currency_sums), state.statement_lines);
  // A whole statement of one account, with no dates and no stop, should list movement_count lines.
  // For example, a count of 12 with 11 lines listed shows the warning.
  if (state.statement_account != 0 && state.report_from_date == 0 && state.report_to_date == 0 &&
      state.report_stopped == 0 && state.account.movement_count != state.statement_lines)
    ui::show_message(ui::message(f.count_warning_line));
}

void finish_printed_statement(const StatementForm& f, bool currency_mode) {
  fill_page(f.report_line_end);
  print_rule_between_margins();
  // A run stopped with Esc gets the stopped label on its total row instead of the total label.
  const int label = state.report_stopped == 1 ? f.stopped_label : f.statement_total_label;
  print_sum_row(f.statement_carry, ui::message(label), {}, shown_debit(currency_mode), shown_credit(currency_mode),
                state.statement_lines);
  state.print.end_job(f.report_line_end);
  static_cast<void>(state.print.close());
}

}  // namespace

void account_statement_by_scan(StatementMode mode) {
  const StatementForm& f = statement_form();
  const bool printing = mode == StatementMode::statement_printed;
  state.report_from_date = 0;
  state.report_to_date = 0;
  // The stop of an earlier printed run says nothing about this one.
  state.report_stopped = 0;
  clear_statement_sums();
  console::set_attribute(ui::colour(1010));
  f.clear_for_statement();

  DialogAnswers answers;
  if (!ask_statement(f, answers)) return;
  const bool currency_mode = answers.currency_mode;
  // The screen pauses every 8 listed entries in currency mode and every 16 otherwise.
  const int page_size = currency_mode ? 8 : 16;

  if (printing) {
    // If the printer cannot be opened, the run ends before any journal record is read.
    if (!state.print.open()) return;
    start_printed_statement(f);
  } else {
    set_list_window();
  }

  // The loop starts at record 1, because record 0 of the journal holds its header, as the ledger
  // cards read it.
  records::RecordScan journal = records::journal_scan(state.files.journal, state.journal_count - 1);
  for (int j = 1; j < state.journal_count; ++j) {
    // An entry that cannot be read stops the statement: without it the
    // lines and totals would be wrong.
    if (const console::IoResult read = journal.read(state.entry, j); !read) {
      app::show_failed_call(app::FailureKind::report_read, read);
      return;
    }
    if (!entry_is_listed(answers)) continue;
    ++state.statement_lines;
    show_first_row(f.statement_rows, j, currency_mode);
    if (printing) {
      print_listed_entry(f, j, currency_mode);
      // Esc stops after this entry's printed line, so its second screen row is skipped, but the
      // totals and the printed end still follow the loop.
      if (stop_requested()) break;
      if (page_is_full()) break_statement_page(f.statement_carry, f.carry_label, f.report_line_end, currency_mode, true);
    }
    show_second_row(f.statement_rows, currency_mode);
    // Esc at a screen pause returns at once, so no totals are shown.
    if (!printing && fills_page(state.statement_lines, page_size) &&
        !screen_page_pause(f.clears_after_page_pause))
      return;
  }

  // The totals go to the screen in both modes, before the printed end.
  show_screen_totals(f, currency_mode);
  if (printing) {
    finish_printed_statement(f, currency_mode);
    return;
  }
  if (f.waits_after_statement) {
    f.show_prompt(f.pause_prompt);
    ui::read_key();
    f.show_prompt(-1);
  }
}

}  // namespace statements
