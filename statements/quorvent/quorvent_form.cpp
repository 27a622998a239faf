/*
 * Builds the statement module's form for the balance-sheet program: which message line each
 * prompt, label and warning uses, where each dialog question sits on screen, the printf formats
 * and amount column widths of every row, and switches such as whether a run waits at its end. The
 * statement half and the ledger-card half are filled side by side, and both use the same entry
 * rows kept in kRows. The form is a function-local static, so it is built on the first call and
 * every later call hands out the same object.
 */
#include "statements/quorvent/quorvent_form.h"

#include "statements/quorvent/quorvent_lines.h"
#include "statements/quorvent/quorvent_page_header.h"
#include "statements/quorvent/quorvent_rows.h"
#include "statements/quorvent/quorvent_screen.h"

namespace statements {
namespace {

namespace line = quorvent::line;

// Amount column widths for the sum and coded rows below: the brought-forward row on screen uses
// 12, 12 and 13, and every other row uses one of these widths for its columns.
constexpr AmountColumn k12{12};
constexpr AmountColumn k13{13};
constexpr AmountColumn k15{15};
constexpr AmountColumn k20{20};

// Every entry has the one row of both layouts, and in currency mode the row
// of its account side's currency.
constexpr EntryRowsForm kRows{.first_row = draw_statement_line,
                              .second_row = show_statement_currency_line,
                              .second_rows = SecondRow::in_currency_mode};

}  // namespace

// Initialised once, the first time any caller asks for it, and never changed afterwards since it
// is const.
const StatementForm& quorvent_statement_form() {
  // Each dialog entry gives its column, then its row: the statement dialog asks its first two
  // questions on row 24 and the dates and account on row 23. The statement's report end and carry
  // row end with "\n\r", while the cards' rows end with "\n".
  static const StatementForm form{
      .show_prompt = show_prompt_line,
      .currency_yes_line = line::year_count_differs,  // its first letter
      .short_account_line = line::account_needs_four_digits,
      .not_found_line = line::account_not_found,
      .count_warning_line = line::year_count_differs,
      .printing_prompt = line::printing_esc_stops,
      .pause_prompt = line::press_a_key,
      .broken_chain_line = line::broken_chain,
      .report_line_end = "\n\r",
      .print_page_header = [](int page, bool) { print_report_page_header(PageHeaderKind::statements, page); },
      .printed_line = PrintedLineForm{6, 25, 15, 16, "\n"},
      .clear_list_window = [] { clear_journal_window(); },

      .statement_dialog = dialog({
          {Question::currency, line::currency_question, 1, 24},
          {Question::layout, line::running_balance_question, 1, 24},
          {Question::from_date, line::from_date, 1, 23, ui::DateMode::edit_in_form},
          {Question::to_date, line::to_date, 12, 23, ui::DateMode::edit_in_form},
          {Question::account, line::account_number_prompt, 1, 23},
          {Question::vat_code, line::vat_code_prompt, 9, 23, ui::DateMode::edit_in_form, true},
      }),
      .clear_for_statement =
          [] {
            // The statement dialog clears the list window as well as the prompt band, whereas the
            // cards dialog clears only the prompt band.
            clear_journal_window();
            clear_prompt_band();
          },
      .after_layout_question = [] { draw_report_column_titles(ReportLayout::running_balance); },
      .statement_lookup = AccountLookup::by_number,
      // The name ends a blank before the totals at column 27, so that a
      // total of fifteen columns is never glued to it.
      .statement_account_row = AccountRowForm{1, 23, "%-7ld ", "%-17.17s ", nullptr, 27, line::empty_side, "%-24.24s"},
      .statement_rows = kRows,
      .clears_after_page_pause = false,
      .carry_label = line::total,
      .statement_carry = sum_row("%-46s ", three(k20), "%5ld\n\r"),
      .screen_total_label = line::total,
      .statement_screen_total = sum_row("%s", three(k15), "%5ld", 1, 22, 27),
      .currency_totals = false,
      .stopped_label = line::stopped_total_so_far,
      .statement_total_label = line::statement_total,
      .waits_after_statement = true,

      .cards_dialog = dialog(
          {
              {Question::currency, line::currency_question, 1, 23},
              {Question::layout, line::running_balance_question, 1, 23},
              {Question::from_date, line::from_date_open_prompt, 2, 22, ui::DateMode::edit},
              {Question::to_date, line::to_date_open_prompt, 11, 22, ui::DateMode::edit},
              // The prefix takes seven columns: the fields after it move one
              // column right, so that a blank stays between them.
              {Question::prefix, line::accounts_beginning_with, 20, 22},
              {Question::category, line::category_code_prompt, 28, 22},
              {Question::journal_code, line::card_analysis_code_prompt, 31, 22},
              {Question::vat_code, line::vat_code_prompt, 34, 22},
          },
          VatQuestionRule::any_register_class, 20, 23),
      .clear_for_cards = [] { clear_prompt_band(); },
      .card_head = AccountRowForm{2, 23, "%-7ld ", "%-32.32s ", "%-29.29s ", 43, 0, ""},
      .opening_label = line::brought_forward,
      .opening_row = sum_row("%-46.46s - ", {k12, k12, k13}, "%5ld"),
      .opening_label_width = 46,
      .printed_opening = coded_row("*** %-53s %-3s ", k15, "%5ld\n"),
      .card_rows = kRows,
      .card_pause_counts_rows = false,
      .card_carry = sum_row("%-46s ", three(k20), "%5ld\n"),
      .card_line_end = "\n",
      .card_total_label = line::card_total,
      .card_screen_total = sum_row("%-32.32s ", three(k15), "%5ld", 2, 22, 43),
      .after_label = line::after_the_period,
      // Its count stands under the journal's entry count.
      .after_row = SumRowForm{.label_format = "%-32.32s         ",
                              .amounts = three(k15),
                              .count_format = "%5ld",
                              .x = 1,
                              .y = 21,
                              .blanks_row_end = true},
      .card_stopped_label = line::stopped_total_so_far,
      .card_printed_total_label = line::total,
      .card_total_home = coded_row("%-57s %-3s ", k15, "%5ld\n"),
      .card_total_currency = coded_row("%-42s %-3s ", k20, "%5ld\n"),
      .card_wait_by_balance = true,
  };
  // A reference to the static stays valid for the rest of the program.
  return form;
}

}  // namespace statements
