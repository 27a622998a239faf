/*
 * Prints account-statement lines, sum rows and page breaks to the report file, and shows sum rows
 * on the console. Every function works on the shared statements state: the buffered journal entry
 * in state.entry, the base and currency running sums, and the print frame in state.print, whose
 * line_counter the page functions compare with page length minus (bottom margin + 1). A statement
 * line is a head (margin, date, both account numbers, document number, text), a currency code, the
 * amount in its side's column and a tail with the running balance and record number.
 * open_statement_device sets the failure line before opening, start_print_job starts the job and
 * resets the counter, and close_statement_device closes the report file if one is open.
 */
#include "statements/statement_print.h"

#include <cstdio>
#include <string>

#include "app/amounts.h"
#include "app/report.h"
#include "console/files.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "statements/statement_rows.h"
#include "statements/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace statements {
namespace {

// Width handed to report_rule by print_rule_between_margins.
constexpr int kRuleWidth = 115;

// The company record's currency code at index, built into a std::string so that its c_str can be
// passed to the printf-style calls.
std::string currency_text(int index) { return std::string(records::currency_code(ui::company_record, index)); }

// The value is first formatted with the column's value format, and that text is then printed
// through its field format, so the two formats set the digits and the place in the field
// separately.
void print_amount(const AmountColumn& column, double value) {
  app::report_print(column.field_format, app::format_amount(column.value_format, value));
}

// The line up to and including the description.
void print_line_head() {
  const records::JournalRecord& e = state.entry;
  const PrintedLineForm& f = statement_form().printed_line;
  app::report_spaces(state.print.left_margin);
  // The entry date is converted to day-month-year and printed long in 10 columns, then the debit
  // and credit account numbers left-aligned in 6 columns each, cast to long to match %ld.
  app::report_print("%10s %-6ld %-6ld ", records::format_date_long(records::date_to_ddmmyyyy(e.entry_date)),
                    static_cast<long>(e.debit_account), static_cast<long>(e.credit_account));
  app::report_print(f.document_format, static_cast<long>(e.document_number));
  app::report_print(f.text_format, records::slot_string(e.entry_text).c_str());
}

// The amount in the debit or the credit column, the other column blank.
void print_side_amount(records::ChainSide side, double value) {
  const PrintedLineForm& f = statement_form().printed_line;
  const AmountColumn column{f.amount_format, f.amount_field};
  // Only debit and credit print anything; when the account names neither side the line gets no
  // amount columns at all.
  if (side == records::ChainSide::debit) {
    print_amount(column, value);
    // Debit puts the amount first and then the credit column's blanks; credit reverses the order,
    // so its amount lands in the second column.
    app::report_spaces(f.other_column_blanks);
  } else if (side == records::ChainSide::credit) {
    app::report_spaces(f.other_column_blanks);
    print_amount(column, value);
  }
}

// The running balance and the record number, between the emphasis codes
// for a settled entry.
void print_line_tail(int record, double balance) {
  const PrintedLineForm& f = statement_form().printed_line;
  // The caller passes the balance, which is debit minus credit of either the base or the currency
  // sums.
  print_amount(AmountColumn{f.amount_format, f.amount_field}, balance);
  // The emphasis codes bracket only the record number, and only for a settled entry, so the off
  // code always follows an on code on the same line.
  const bool settled = records::is_settled(state.entry);
  if (settled) app::report_code(records::code_emphasis_on);
  app::report_print(f.number_format, static_cast<long>(record));
  if (settled) app::report_code(records::code_emphasis_off);
}

}  // namespace

bool open_statement_device() {
  // The form's printer-failure line is placed in the frame before the frame is handed to
  // open_report_device.
  state.print.failure_line = statement_form().printer_failed_line;
  return app::open_report_device(state.print);
}

void start_print_job() {
  app::write_start_of_job(state.print);
  // The same starting value break_statement_page resets the counter to, so the first page is
  // counted like every later one.
  state.print.line_counter = state.print.top_margin + 10;
}

void print_statement_line(int record) {
  const records::JournalRecord& e = state.entry;
  print_line_head();
  app::report_print("%-3s ", currency_text(e.entry_currency).c_str());
  // Base amount in its side's column; the balance is the base debit sum minus the base credit sum,
  // e.g. debit 500 and credit 120 print 380.
  print_side_amount(statement_side(), e.amount);
  print_line_tail(record, state.statement_debit - state.statement_credit);
}

void print_statement_currency_line(int record) {
  const records::JournalRecord& e = state.entry;
  print_line_head();
  // In currency mode each side has its own currency and amount: the debit side's pair when the
  // account is the debit account, the credit side's when it is the credit account; with neither
  // side only head and tail are printed.
  const records::ChainSide side = statement_side();
  if (side == records::ChainSide::debit) {
    app::report_print("%-3s ", currency_text(e.debit_currency).c_str());
    print_side_amount(side, e.debit_side_amount);
  } else if (side == records::ChainSide::credit) {
    app::report_print("%-3s ", currency_text(e.credit_currency).c_str());
    print_side_amount(side, e.credit_side_amount);
  }
  // Balance from the currency sums instead of the base sums.
  print_line_tail(record, state.statement_debit_cur - state.statement_credit_cur);
}

// The label format receives one argument or two depending on with_currency_code, so the format and
// the flag have to agree. The three amount columns are debit, credit and their difference, e.g.
// 900 and 250 print 650 last, followed by the count.
void print_sum_row(const SumRowForm& row, const char* label, std::string_view currency, double debit,
                   double credit, long count) {
  if (row.with_currency_code) {
    // The view is copied into a std::string because a string_view need not end in a null
    // character, which %s requires.
    app::report_print(row.label_format, label, std::string(currency).c_str());
  } else {
    app::report_print(row.label_format, label);
  }
  print_amount(row.amounts[0], debit);
  print_amount(row.amounts[1], credit);
  print_amount(row.amounts[2], debit - credit);
  app::report_print(row.count_format, count);
}

// Screen form of print_sum_row without a currency code: a column of 0 or less means write at the
// cursor instead of moving there; label and amounts share row.y.
void show_sum_row(const SumRowForm& row, const char* label, double debit, double credit, long count) {
  if (row.x > 0) console::go_to(row.x, row.y);
  console::print(row.label_format, label);
  if (row.amounts_x > 0) console::go_to(row.amounts_x, row.y);
  // Same three values as print_sum_row, difference last.
  const double values[3] = {debit, credit, debit - credit};
  for (int i = 0; i < 3; ++i)
    console::print(row.amounts[static_cast<std::size_t>(i)].field_format,
                   app::format_amount(row.amounts[static_cast<std::size_t>(i)].value_format, values[i]));
  console::print(row.count_format, count);
}

void print_rule_between_margins() {
  app::report_spaces(state.print.left_margin);
  app::report_rule(kRuleWidth);
  // The margin is written again after the rule so that whatever follows starts at the left margin.
  app::report_spaces(state.print.left_margin);
}

// Writes line ends until the counter reaches page length minus (bottom margin + 1), e.g. page
// length 72 and bottom margin 5 stop at 66; a counter already at or past that writes nothing.
void fill_page(const char* line_end) {
  const app::ReportFrame& p = state.print;
  // p is a reference to state.print, so incrementing state.print.line_counter is seen by the loop
  // test.
  while (state.print.line_counter < p.page_length - (p.bottom_margin + 1)) {
    std::fputs(line_end, ui::report_file);
    ++state.print.line_counter;
  }
}

void print_line_ends(int count, const char* line_end) {
  // Does not touch line_counter; a count of zero or less writes nothing.
  for (int i = 0; i < count; ++i) std::fputs(line_end, ui::report_file);
}

// currency_mode selects the currency sums, otherwise the base sums; break_statement_page uses both
// helpers for its carry row.
double shown_debit(bool currency_mode) { return currency_mode ? state.statement_debit_cur : state.statement_debit; }

double shown_credit(bool currency_mode) {
  return currency_mode ? state.statement_credit_cur : state.statement_credit;
}

// Full means exactly the limit fill_page fills to, e.g. page length 72 and bottom margin 5 give
// 66.
bool page_is_full() {
  const app::ReportFrame& p = state.print;
  return p.line_counter == p.page_length - (p.bottom_margin + 1);
}

// Order: the counter is reset and the page number raised first, then the rule and carry row end
// the old page, the bottom margin's line ends and the end-of-page code follow, and the new page's
// header gets the raised number. The carry row gets no currency code (an empty view) and shows the
// current sums and statement_lines.
void break_statement_page(const SumRowForm& carry, int carry_label, const char* line_end, bool currency_mode,
                          bool statement) {
  app::ReportFrame& p = state.print;
  // Reset before the rest is printed, so the carry row and bottom lines are not counted and the
  // new page starts at top margin plus 10.
  p.line_counter = p.top_margin + 10;
  ++p.page_number;
  print_rule_between_margins();
  print_sum_row(carry, ui::message(carry_label), {}, shown_debit(currency_mode), shown_credit(currency_mode),
                state.statement_lines);
  print_line_ends(p.bottom_margin, line_end);
  app::report_code(records::code_end_of_page);
  statement_form().print_page_header(p.page_number, statement);
}

void print_end_of_job() {
  // Both printer codes come from the company record and go out in one print call, end of job
  // before end of page.
  const std::string end_of_job(records::printer_code(ui::company_record, records::code_end_of_job));
  const std::string end_of_page(records::printer_code(ui::company_record, records::code_end_of_page));
  app::report_print("%s%s", end_of_job.c_str(), end_of_page.c_str());
}

void close_statement_device() {
  // With no report file open there is nothing to close; a failed close shows the form's
  // printer-failure message.
  if (!ui::report_file) return;
  if (!console::close_file(ui::report_file)) ui::show_message(ui::message(statement_form().printer_failed_line));
}

}  // namespace statements
