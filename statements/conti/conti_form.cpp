/*
 * Builds, once, the table of message lines, dialogs, row drawers and sum-row layouts that the
 * shared statement runs read for this program, for both account statements and ledger cards. Each
 * entry names a line of conti_lines.h, a drawing function of this program (the page header, the
 * entry rows, the screen clears) or a layout of amount columns. The statement half and the card
 * half each have their own dialog, head row, entry rows and total rows.
 */
#include "statements/conti/conti_form.h"

#include "statements/conti/conti_lines.h"
#include "statements/conti/conti_page_header.h"
#include "statements/conti/conti_rows.h"
#include "statements/conti/conti_screen.h"
#include "ui/globals.h"
#include "ui/messages.h"
#include "ui/work_area.h"

namespace statements {
namespace {

namespace line = conti::line;

// Amount column widths in the sum rows: 13 in the carries and the card totals ending in "\n\r", 15
// in the screen totals, the opening rows and the after-period row.
constexpr AmountColumn k13{13};
constexpr AmountColumn k15{15};

}  // namespace

const StatementForm& conti_statement_form() {
  // The screen height is read on the first call only. The static form below keeps the rows it gave
  // for the rest of the run: the dialogs at h - 2 and h - 3, the screen totals at h - 3 and the
  // after-period row at h - 4.
  const int h = ui::screen_height;
  // The statement dialog asks for one account, with its to-date field at column 12 and the VAT
  // code at column 9 with a further flag set. The card dialog asks for an account-number prefix
  // instead, has its to-date field at column 11, and places its VAT question by the
  // first_register_class rule.
  static const StatementForm form{
      .show_prompt = ui::status_line,
      .currency_yes_line = line::yes,
      .short_account_line = line::account_needs_four_digits,
      .not_found_line = line::account_not_found,
      .count_warning_line = line::totals_need_rebuild,
      .printing_prompt = line::printing_esc_stops,
      .pause_prompt = line::press_a_key,
      .broken_chain_line = line::broken_chain,
      .report_line_end = "\n\r",
      .print_page_header = print_statement_page_header,
      .printed_line = PrintedLineForm{5, 32, 13, 14, "\n\r"},
      .clear_list_window = ui::clear_work_area,

      .statement_dialog = dialog({
          {Question::currency, line::currency_question, 1, h - 2},
          {Question::layout, line::running_balance_question, 1, h - 2},
          {Question::from_date, line::from_date_open_prompt, 1, h - 3, ui::DateMode::edit_in_form},
          {Question::to_date, line::to_date_open_prompt, 12, h - 3, ui::DateMode::edit_in_form},
          {Question::account, line::account_number_prompt, 1, h - 2},
          {Question::vat_code, line::vat_code_prompt, 9, h - 2, ui::DateMode::edit_in_form, true},
      }),
      .clear_for_statement = clear_conti_statement_screen,
      .statement_lookup = AccountLookup::by_typed_text,
      .statement_account_row = AccountRowForm{1, h - 2, "%-7ld ", "%-32.32s ", nullptr, 0, line::empty_side,
                                              "%-32.32s"},
      // Every entry has its row, and in currency mode the row of its
      // account side's currency.
      .statement_rows = EntryRowsForm{.first_row = draw_entry_line,
                                      .second_row = show_entry_currency_line,
                                      .second_rows = SecondRow::in_currency_mode},
      .clears_after_page_pause = true,
      .carry_label = line::total,
      .statement_carry = sum_row("%-67s ", three(k13), "%5ld\n\r"),
      .screen_total_label = line::total,
      .statement_screen_total = sum_row("%-40.40s ", three(k15), "%5ld", 1, h - 3),
      .currency_totals = true,
      .stopped_label = line::stopped_total_so_far,
      .statement_total_label = line::printed_total,
      .waits_after_statement = false,

      .cards_dialog = dialog(
          {
              {Question::currency, line::currency_question, 1, h - 2},
              {Question::layout, line::running_balance_question, 1, h - 2},
              {Question::from_date, line::from_date_open_prompt, 1, h - 3, ui::DateMode::edit_in_form},
              {Question::to_date, line::to_date_open_prompt, 11, h - 3, ui::DateMode::edit_in_form},
              {Question::prefix, line::accounts_beginning_with, 1, h - 2},
              {Question::vat_code, line::vat_code_prompt, 12, h - 2},
          },
          VatQuestionRule::first_register_class, 1, h - 2),
      .clear_for_cards = clear_conti_prompt_rows,
      // The name ends a blank before the totals at column 34; a number of
      // seven digits takes the name's first column for a blank after it.
      .card_head = AccountRowForm{.x = 1,
                                  .y = h - 2,
                                  .number_format = "%-7ld",
                                  .name_format = "%-25.25s ",
                                  .totals_x = 34,
                                  .no_account_format = "",
                                  .number_takes_name_column = true},
      .opening_label = line::brought_forward,
      .opening_row = sum_row("%-42.42s ", three(k15), "%5ld"),
      .opening_label_width = 42,
      .printed_opening = coded_row("*** %-53s %-3s ", k15, "%5ld\n\r"),
      // In currency mode an entry with a currency on either side has the
      // card's row of its own and the row of its account side's amounts;
      // every other entry the statement's row.
      .card_rows = EntryRowsForm{.first_row = draw_entry_line,
                                 .second_row = show_card_entry_amounts,
                                 .second_rows = SecondRow::for_currency_entries,
                                 .first_of_two = draw_card_entry_line},
      .card_pause_counts_rows = true,
      .card_carry = sum_row("%-67s ", three(k13), "%5ld\n\r"),
      .card_line_end = "\n\r",
      .card_total_label = line::total,
      .card_screen_total = sum_row("%-32.32s ", three(k15), "%5ld", 1, h - 3),
      .after_label = line::after_the_period,
      .after_row = sum_row("%-32.32s ", three(k15), "%5ld", 1, h - 4),
      .card_stopped_label = line::stopped_total_so_far,
      .card_printed_total_label = line::printed_total,
      .card_total_home = coded_row("%-63s %-3s ", k13, "%5ld\n\r"),
      .card_total_currency = coded_row("%-63s %-3s ", k13, "%5ld\n\r"),
      .card_wait_by_balance = false,
  };
  // Every call returns the same object.
  return form;
}

}  // namespace statements
