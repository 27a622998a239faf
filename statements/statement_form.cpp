/*
 * Builds the two programs' StatementForm values, each once on first use, and picks the one for the
 * running program from the UI profile. The row callbacks here wrap each program's own line drawers
 * so that the shared runs can call them through EntryRowsForm. First-row callbacks report the one
 * screen row they drew. Second-row callbacks report 0 outside currency mode or when the entry has
 * no currency side. The helpers sum_row, coded_row and dialog fill the plain structs. The
 * account-statement form places its rows from the screen height; the balance-sheet form places
 * them at fixed rows.
 */
#include "statements/statement_form.h"

#include "app/startup.h"
#include "records/account_index.h"
#include "statements/conti_lines.h"
#include "statements/conti_screen.h"
#include "statements/page_headers.h"
#include "statements/quorvent_lines.h"
#include "statements/quorvent_screen.h"
#include "statements/statement_rows.h"
#include "statements/statement_state.h"
#include "ui/globals.h"
#include "ui/messages.h"
#include "ui/work_area.h"

namespace statements {
namespace {

constexpr AmountColumn k12{12};
constexpr AmountColumn k13{13};
constexpr AmountColumn k15{15};
constexpr AmountColumn k20{20};

// All three amount columns of a row share one width; for example, three(k15) gives debit, credit
// and balance 15 columns each.
constexpr std::array<AmountColumn, 3> three(AmountColumn c) { return {c, c, c}; }

// x, y and amounts_x default to 0, meaning at the cursor and straight after the label. Only
// on-screen totals pass a place.
SumRowForm sum_row(const char* label_format, std::array<AmountColumn, 3> amounts, const char* count_format,
                   int x = 0, int y = 0, int amounts_x = 0) {
  SumRowForm row;
  row.label_format = label_format;
  row.amounts = amounts;
  row.count_format = count_format;
  row.x = x;
  row.y = y;
  row.amounts_x = amounts_x;
  return row;
}

// For printed rows whose label format takes a currency code after the label, such as "*** %-53s
// %-3s ".
SumRowForm coded_row(const char* label_format, AmountColumn amounts, const char* count_format) {
  SumRowForm row = sum_row(label_format, three(amounts), count_format);
  row.with_currency_code = true;
  return row;
}

DialogForm dialog(std::initializer_list<QuestionPlace> questions, VatQuestionRule vat_rule = VatQuestionRule::always,
                  int prefix_x = 0, int prefix_y = 0) {
  DialogForm form;
  // count grows with each place, so a dialog holds at most kMaxQuestions (8). The balance-sheet
  // cards dialog uses all eight.
  for (const QuestionPlace& q : questions) form.questions[static_cast<std::size_t>(form.count++)] = q;
  form.vat_rule = vat_rule;
  form.prefix_x = prefix_x;
  form.prefix_y = prefix_y;
  return form;
}

// --- Rows of the two programs -----------------------------------------------

int quorvent_first_row(int record, bool) {
  // The currency flag is ignored: this form's first row is the same statement line in both modes,
  // and it counts as one screen row.
  show_statement_line(record);
  return 1;
}

int quorvent_second_row(bool currency_mode) {
  // Outside currency mode nothing is drawn, and the 0 tells the run that no screen row was used.
  if (!currency_mode) return 0;
  show_statement_currency_line();
  return 1;
}

// Serves as the cards' draw_first_row for rows put off while printing; by the EntryRowsForm rule
// it draws from the sums as the first row left them.
void quorvent_draw_first_row(int record, bool) { draw_statement_line(record); }

// In both forms' statement rows, an entry prints with currency amounts exactly when currency mode
// is on, whatever its sides are.
bool in_currency_mode(bool currency_mode) { return currency_mode; }

int conti_first_row(int record, bool) {
  show_entry_line(record);
  return 1;
}

int conti_second_row(bool currency_mode) {
  if (!currency_mode) return 0;
  show_entry_currency_line();
  return 1;
}

// A card entry is shown on two rows in currency mode when one of its sides
// is in a currency.
bool card_entry_in_currency(bool currency_mode) {
  // Currency mode alone is not enough: an entry with both codes 0 stays on one row, while one
  // nonzero code on either side gives two rows.
  return currency_mode && (state.entry.debit_currency != 0 || state.entry.credit_currency != 0);
}

int conti_card_first_row(int record, bool currency_mode) {
  // The same test that gives the second row picks the card currency line, so the two always go
  // together.
  if (card_entry_in_currency(currency_mode)) {
    show_card_entry_line(record);
  } else {
    show_entry_line(record);
  }
  return 1;
}

// Mirrors conti_card_first_row with the draw variants, so a row put off while printing takes the
// same line as one shown at once.
void conti_card_draw_first_row(int record, bool currency_mode) {
  if (card_entry_in_currency(currency_mode)) {
    draw_card_entry_line(record);
  } else {
    draw_entry_line(record);
  }
}

int conti_card_second_row(bool currency_mode) {
  if (!card_entry_in_currency(currency_mode)) return 0;
  show_card_entry_amounts();
  return 1;
}

// The balance-sheet form looks up the number already held in statement_account. The
// account-statement form looks up the typed text instead.
int find_by_account_number() { return records::find_account_slot(app::account_index, state.statement_account); }

int find_by_typed_number() { return find_account_by_typed_number(); }

StatementForm make_quorvent_form() {
  StatementForm f{};
  f.show_prompt = show_prompt_line;
  f.currency_yes_line = quorvent::line::year_count_differs;  // its first letter
  f.short_account_line = quorvent::line::account_needs_four_digits;
  f.not_found_line = quorvent::line::account_not_found;
  f.count_warning_line = quorvent::line::year_count_differs;
  f.printing_prompt = quorvent::line::printing_esc_stops;
  f.pause_prompt = quorvent::line::press_a_key;
  f.broken_chain_line = quorvent::line::broken_chain;
  f.report_line_end = "\n\r";
  // The statement flag is dropped: both runs print the report header with first argument 1 and the
  // page number.
  f.print_page_header = [](int page, bool) { print_report_page_header(1, page); };
  // Document 6, text 25 and amounts 15 columns wide, 16 blanks for the other side's column, and a
  // bare "\n" after the record number.
  f.printed_line = PrintedLineForm{6, 25, 15, 16, "\n"};
  f.clear_list_window = [] { clear_journal_window(1); };

  // Currency and layout are read on row 24, and the dates, account and VAT code on row 23. The VAT
  // question accepts Left as Enter.
  f.statement_dialog = dialog({
      {Question::currency, quorvent::line::currency_question, 1, 24},
      {Question::layout, quorvent::line::running_balance_question, 1, 24},
      {Question::from_date, quorvent::line::from_date, 1, 23, 3},
      {Question::to_date, quorvent::line::to_date, 12, 23, 3},
      {Question::account, quorvent::line::account_number_prompt, 1, 23},
      {Question::vat_code, quorvent::line::vat_code_prompt, 9, 23, 3, true},
  });
  f.clear_for_statement = [] {
    clear_journal_window(1);
    clear_prompt_band(1);
  };
  f.after_layout_question = [] { draw_report_column_titles(1); };
  f.find_statement_account = find_by_account_number;
  // The name ends a blank before the totals at column 27, so that a total
  // of fifteen columns is never glued to it.
  f.statement_account_row = AccountRowForm{1, 23, "%-7ld ", "%-17.17s ", nullptr, 27, quorvent::line::empty_side,
                                           "%-24.24s"};
  // No draw_first_row is given, so this form's statement rows cannot be put off while printing.
  f.statement_rows = EntryRowsForm{quorvent_first_row, quorvent_second_row, in_currency_mode};
  f.clears_after_page_pause = false;
  f.carry_label = quorvent::line::total;
  // 46 label columns, a blank, three 20-column amounts each with a blank, and a 5-column count: 47
  // + 63 + 5 = 115, the printed line's width.
  f.statement_carry = sum_row("%-46s ", three(k20), "%5ld\n\r");
  f.screen_total_label = quorvent::line::total;
  // The screen total's amounts start at column 27, the same column as the account row's totals.
  f.statement_screen_total = sum_row("%s", three(k15), "%5ld", 1, 22, 27);
  f.currency_totals = false;
  f.stopped_label = quorvent::line::stopped_total_so_far;
  f.statement_total_label = quorvent::line::statement_total;
  f.waits_after_statement = true;

  f.cards_dialog = dialog(
      {
          {Question::currency, quorvent::line::currency_question, 1, 23},
          {Question::layout, quorvent::line::running_balance_question, 1, 23},
          {Question::from_date, quorvent::line::from_date_open_prompt, 2, 22, 1},
          {Question::to_date, quorvent::line::to_date_open_prompt, 11, 22, 1},
          // The prefix takes seven columns: the fields after it move one
          // column right, so that a blank stays between them.
          {Question::prefix, quorvent::line::accounts_beginning_with, 20, 22},
          {Question::category, quorvent::line::category_code_prompt, 28, 22},
          {Question::journal_code, quorvent::line::card_analysis_code_prompt, 31, 22},
          {Question::vat_code, quorvent::line::vat_code_prompt, 34, 22},
      },
      VatQuestionRule::any_register_class, 20, 23);
  f.clear_for_cards = [] { clear_prompt_band(1); };
  f.card_head = AccountRowForm{2, 23, "%-7ld ", "%-32.32s ", "%-29.29s ", 43, 0, ""};
  f.opening_label = quorvent::line::brought_forward;
  // 49 label columns with " - ", then amounts of 12, 12 and 13 (13 + 13 + 14 with blanks), then
  // the count: 94 columns at the default count width.
  f.opening_row = sum_row("%-46.46s - ", {k12, k12, k13}, "%5ld");
  f.opening_label_width = 46;
  // "*** " and 53 label columns, blank, code, blank (62), three 16-column amounts (48), then a
  // 5-column count: 115.
  f.printed_opening = coded_row("*** %-53s %-3s ", k15, "%5ld\n");
  // The cards copy the statement rows and add draw_first_row, so card rows can be put off while
  // printing; has_second_row agrees with prints_currency.
  f.card_rows = f.statement_rows;
  f.card_rows.draw_first_row = quorvent_draw_first_row;
  f.card_rows.has_second_row = in_currency_mode;
  f.card_pause_counts_rows = false;
  f.card_carry = sum_row("%-46s ", three(k20), "%5ld\n");
  f.card_line_end = "\n";
  f.card_total_label = quorvent::line::card_total;
  f.card_screen_total = sum_row("%-32.32s ", three(k15), "%5ld", 2, 22, 43);
  f.after_label = quorvent::line::after_the_period;
  f.after_row = sum_row("%-32.32s         ", three(k15), "%5ld", 1, 21);
  // Its count stands under the journal's entry count.
  f.after_row.blanks_row_end = true;
  f.card_stopped_label = quorvent::line::stopped_total_so_far;
  f.card_printed_total_label = quorvent::line::total;
  // 57 + 1 + 3 + 1 = 62 label columns with the code, plus 3 × 16 = 48 and a 5-column count, make
  // 115. The currency variant reaches 115 with 47 + 3 × 21 + 5.
  f.card_total_home = coded_row("%-57s %-3s ", k15, "%5ld\n");
  f.card_total_currency = coded_row("%-42s %-3s ", k20, "%5ld\n");
  f.card_wait_by_balance = true;
  return f;
}

StatementForm make_conti_form() {
  // h tracks the screen height, so this form's questions and totals sit on rows counted up from
  // the bottom (h - 2 to h - 4).
  const int h = ui::screen_height;
  StatementForm f{};
  f.show_prompt = ui::status_line;
  f.currency_yes_line = conti::line::yes;
  f.short_account_line = conti::line::account_needs_four_digits;
  f.not_found_line = conti::line::account_not_found;
  f.count_warning_line = conti::line::totals_need_rebuild;
  f.printing_prompt = conti::line::printing_esc_stops;
  f.pause_prompt = conti::line::press_a_key;
  f.broken_chain_line = conti::line::broken_chain;
  f.report_line_end = "\n\r";
  f.print_page_header = print_statement_page_header;
  // Document 5, text 32 and amounts 13 columns wide, 14 blanks for the other side's column, and
  // "\n\r" after the record number.
  f.printed_line = PrintedLineForm{5, 32, 13, 14, "\n\r"};
  f.clear_list_window = ui::clear_work_area;

  f.statement_dialog = dialog({
      {Question::currency, conti::line::currency_question, 1, h - 2},
      {Question::layout, conti::line::running_balance_question, 1, h - 2},
      {Question::from_date, conti::line::from_date_open_prompt, 1, h - 3, 3},
      {Question::to_date, conti::line::to_date_open_prompt, 12, h - 3, 3},
      {Question::account, conti::line::account_number_prompt, 1, h - 2},
      {Question::vat_code, conti::line::vat_code_prompt, 9, h - 2, 3, true},
  });
  f.clear_for_statement = clear_conti_statement_screen;
  f.after_layout_question = nullptr;
  f.find_statement_account = find_by_typed_number;
  f.statement_account_row = AccountRowForm{1, h - 2, "%-7ld ", "%-32.32s ", nullptr, 0, conti::line::empty_side,
                                           "%-32.32s"};
  f.statement_rows = EntryRowsForm{conti_first_row, conti_second_row, in_currency_mode};
  f.clears_after_page_pause = true;
  f.carry_label = conti::line::total;
  // 67 + 1 + 3 × 14 + 5 = 115 columns, matching the printed line's width with narrower amounts
  // than the other form.
  f.statement_carry = sum_row("%-67s ", three(k13), "%5ld\n\r");
  f.screen_total_label = conti::line::total;
  f.statement_screen_total = sum_row("%-40.40s ", three(k15), "%5ld", 1, h - 3);
  f.currency_totals = true;
  f.stopped_label = conti::line::stopped_total_so_far;
  f.statement_total_label = conti::line::printed_total;
  f.waits_after_statement = false;

  f.cards_dialog = dialog(
      {
          {Question::currency, conti::line::currency_question, 1, h - 2},
          {Question::layout, conti::line::running_balance_question, 1, h - 2},
          {Question::from_date, conti::line::from_date_open_prompt, 1, h - 3, 3},
          {Question::to_date, conti::line::to_date_open_prompt, 11, h - 3, 3},
          {Question::prefix, conti::line::accounts_beginning_with, 1, h - 2},
          {Question::vat_code, conti::line::vat_code_prompt, 12, h - 2},
      },
      VatQuestionRule::first_register_class, 1, h - 2);
  f.clear_for_cards = clear_conti_prompt_rows;
  // The name ends a blank before the totals at column 34; a number of
  // seven digits takes the name's first column for a blank after it.
  f.card_head = AccountRowForm{1, h - 2, "%-7ld", "%-25.25s ", nullptr, 34, 0, ""};
  f.card_head.number_takes_name_column = true;
  f.opening_label = conti::line::brought_forward;
  f.opening_row = sum_row("%-42.42s ", three(k15), "%5ld");
  f.opening_label_width = 42;
  f.printed_opening = coded_row("*** %-53s %-3s ", k15, "%5ld\n\r");
  // Both second-row callbacks use card_entry_in_currency, so an entry is printed with currency
  // amounts exactly when it has a second screen row.
  f.card_rows = EntryRowsForm{conti_card_first_row, conti_card_second_row, card_entry_in_currency,
                              conti_card_draw_first_row, card_entry_in_currency};
  // With entries of two rows counting twice, a screen page holds fewer currency entries before the
  // pause.
  f.card_pause_counts_rows = true;
  // The cards reuse the statement's carry line, so both end in "\n\r".
  f.card_carry = f.statement_carry;
  f.card_line_end = "\n\r";
  f.card_total_label = conti::line::total;
  f.card_screen_total = sum_row("%-32.32s ", three(k15), "%5ld", 1, h - 3);
  f.after_label = conti::line::after_the_period;
  f.after_row = sum_row("%-32.32s ", three(k15), "%5ld", 1, h - 4);
  f.card_stopped_label = conti::line::stopped_total_so_far;
  f.card_printed_total_label = conti::line::printed_total;
  // 63 + 1 + 3 + 1 = 68 label columns with the code, plus 3 × 14 = 42 and a 5-column count, make
  // 115. The currency total shares this layout.
  f.card_total_home = coded_row("%-63s %-3s ", k13, "%5ld\n\r");
  f.card_total_currency = f.card_total_home;
  f.card_wait_by_balance = false;
  return f;
}

}  // namespace

int find_account_by_typed_number() {
  return records::find_account_slot_by_text(app::account_index, state.typed_account_text.data());
}

const StatementForm& quorvent_statement_form() {
  // Built on the first call and kept until program end, so the returned reference stays valid for
  // every later caller.
  static const StatementForm form = make_quorvent_form();
  return form;
}

const StatementForm& conti_statement_form() {
  static const StatementForm form = make_conti_form();
  return form;
}

const StatementForm& statement_form() {
  // Any program other than conti gets the balance-sheet form.
  return ui::profile().program == ui::Program::conti ? conti_statement_form() : quorvent_statement_form();
}

}  // namespace statements
