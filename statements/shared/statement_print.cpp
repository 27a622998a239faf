/*
 * Writes the printed statement and card lines and draws the sum rows on screen, reading the entry,
 * the running sums and the printout from the module's state and the widths from the program's
 * form. An entry line is built in an app::ReportLine from a shared head, a side amount and a tail
 * holding the balance and the record number, and is then written. Each page's line_counter starts
 * at top_margin + 10. fill_page and page_is_full measure against page_length - (bottom_margin +
 * 1), and break_statement_page prints the carry row, the page end and the next page's header.
 */
#include "statements/shared/statement_print.h"

#include <cstdio>
#include <string>

#include "app/amounts.h"
#include "app/printout.h"
#include "app/report_line.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "statements/shared/statement_rows.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace statements {
namespace {

constexpr int kRuleWidth = 115;

// Builds the amount format from the width (width 12 gives "%12.2lf") and right-aligns the result
// in the same width followed by a blank.
void print_amount(const AmountColumn& column, double value) {
  char format[16];
  std::snprintf(format, sizeof format, "%%%d.2lf", column.width);
  app::report_print("%*s ", column.width, app::format_amount(format, value));
}

// The line up to and including the description.
void put_line_head(app::ReportLine& line) {
  const records::JournalRecord& e = state.entry;
  const PrintedLineForm& f = statement_form().printed_line;
  line.spaces(state.print.left_margin);
  // The entry date in its long form, right-aligned in 10 columns.
  line.right_text(records::format_date_long(records::date_to_ddmmyyyy(e.entry_date)), 10);
  line.text(" ");
  line.entry_numbers(e, f.document_width);
  // The description is padded and cut to text_width.
  line.left_text(records::slot_text(e.entry_text), f.text_width, f.text_width);
  line.text(" ");
}

void put_amount(app::ReportLine& line, double value) {
  line.amount(value, statement_form().printed_line.amount_width, 2);
  line.text(" ");
}

// The amount in the debit or the credit column, the other column blank.
void put_side_amount(app::ReportLine& line, records::ChainSide side, double value) {
  const PrintedLineForm& f = statement_form().printed_line;
  // Only the entry's side holds the amount; a side other than debit or credit prints neither the
  // amount nor the blanks.
  if (side == records::ChainSide::debit) {
    put_amount(line, value);
    line.spaces(f.other_column_blanks);
  } else if (side == records::ChainSide::credit) {
    line.spaces(f.other_column_blanks);
    put_amount(line, value);
  }
}

// The running balance and the record number, between the emphasis codes
// for a settled entry; then the line is written.
void put_line_tail(app::ReportLine& line, int record, double balance) {
  put_amount(line, balance);
  // A settled entry's balance stays plain; only its record number and line end sit between the
  // emphasis codes.
  const bool settled = records::is_settled(state.entry);
  if (settled) line.code(records::code_emphasis_on);
  line.number(record, 5);
  line.text(statement_form().printed_line.line_end);
  if (settled) line.code(records::code_emphasis_off);
  line.write();
}

}  // namespace

void start_print_job() {
  state.print.start_job();
  // The first page's count starts where break_statement_page starts each later page.
  state.print.line_counter = state.print.top_margin + 10;
}

void print_statement_line(int record) {
  const records::JournalRecord& e = state.entry;
  app::ReportLine line;
  put_line_head(line);
  line.currency(e.entry_currency);
  line.text(" ");
  put_side_amount(line, statement_side(), e.amount);
  put_line_tail(line, record, state.statement_debit - state.statement_credit);
}

void print_statement_currency_line(int record) {
  const records::JournalRecord& e = state.entry;
  app::ReportLine line;
  put_line_head(line);
  // The currency line shows the side's own currency and side amount instead of the entry's
  // currency and amount, and its balance comes from the currency sums.
  const records::ChainSide side = statement_side();
  if (side == records::ChainSide::debit) {
    line.currency(e.debit_currency);
    line.text(" ");
    put_side_amount(line, side, e.debit_side_amount);
  } else if (side == records::ChainSide::credit) {
    line.currency(e.credit_currency);
    line.text(" ");
    put_side_amount(line, side, e.credit_side_amount);
  }
  put_line_tail(line, record, state.statement_debit_cur - state.statement_credit_cur);
}

void print_sum_row(const SumRowForm& row, const char* label, std::string_view currency, double debit,
                   double credit, long count) {
  if (row.with_currency_code) {
    // The view is copied into a std::string so the format gets a null-terminated string; an empty
    // view prints as an empty code.
    app::report_print(row.label_format, label, std::string(currency).c_str());
  } else {
    app::report_print(row.label_format, label);
  }
  print_amount(row.amounts[0], debit);
  print_amount(row.amounts[1], credit);
  print_amount(row.amounts[2], debit - credit);
  app::report_print(row.count_format, count);
}

void show_sum_row(const SumRowForm& row, const char* label, double debit, double credit,
                  std::optional<long> count) {
  if (row.x > 0) console::go_to(row.x, row.y);
  console::print(row.label_format, label);
  if (row.amounts_x > 0) console::go_to(row.amounts_x, row.y);
  // The third amount is the difference: a debit of 150 and a credit of 40 show 110.
  const double values[3] = {debit, credit, debit - credit};
  for (int i = 0; i < 3; ++i) {
    show_amount(values[i], row.amounts[static_cast<std::size_t>(i)].width);
    console::print(" ");
  }
  // Without a count the row is always ended; with one, it is ended only where blanks_row_end asks
  // for it.
  if (!count) {
    end_screen_row();
    return;
  }
  show_count(*count);
  if (row.blanks_row_end) end_screen_row();
}

void print_rule_between_margins() {
  state.print.write_margin();
  app::report_rule(kRuleWidth);
  state.print.write_margin();
}

void fill_page(const char* line_end) {
  const app::Printout& p = state.print;
  // Prints empty line ends until the counter reaches the last line above the bottom margin:
  // page_length 72 and bottom_margin 6 stop at 65. A counter already there or past it prints
  // nothing.
  while (state.print.line_counter < p.page_length - (p.bottom_margin + 1)) {
    app::report_print("%s", line_end);
    ++state.print.line_counter;
  }
}

void print_line_ends(int count, const char* line_end) {
  for (int i = 0; i < count; ++i) app::report_print("%s", line_end);
}

double shown_debit(bool currency_mode) { return currency_mode ? state.statement_debit_cur : state.statement_debit; }

double shown_credit(bool currency_mode) {
  return currency_mode ? state.statement_credit_cur : state.statement_credit;
}

bool page_is_full() {
  const app::Printout& p = state.print;
  // True only when the counter stands exactly at that line.
  return p.line_counter == p.page_length - (p.bottom_margin + 1);
}

void break_statement_page(const SumRowForm& carry, int carry_label, const char* line_end, bool currency_mode,
                          bool statement) {
  app::Printout& p = state.print;
  // The counter and the page number are set for the next page first, so the header below gets the
  // new number.
  p.line_counter = p.top_margin + 10;
  ++p.page_number;
  print_rule_between_margins();
  // The carry row has no currency code and shows the home or the currency sums by mode, with the
  // line count so far.
  print_sum_row(carry, ui::message(carry_label), {}, shown_debit(currency_mode), shown_credit(currency_mode),
                state.statement_lines);
  // bottom_margin line ends come first, then the end-of-page code, then the next page's header.
  print_line_ends(p.bottom_margin, line_end);
  app::report_code(records::code_end_of_page);
  statement_form().print_page_header(p.page_number, statement);
}

}  // namespace statements
