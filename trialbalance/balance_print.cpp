/*
 * Writes the trial balance to the program's printout. Opening the job installs page_header_lines
 * as the page header. Every printed row then goes through the line counter and the page-break
 * check, so each page ends at its last line. Rows and header set their columns by balance_layout:
 * layout 3 uses 15-column amounts and adds a previous-year figure and a year change, while the
 * other layouts use 19 columns and either a wider name or a share column. Account numbers of fewer
 * than four digits print as emphasised headings, underlined by a rule when no emphasis code is
 * set.
 */
#include "trialbalance/balance_print.h"

#include <cstdio>
#include <string>

#include "app/amounts.h"
#include "app/printout.h"
#include "app/report_header.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "trialbalance/balance_rows.h"
#include "trialbalance/balance_screen.h"
#include "trialbalance/tresk_lines.h"
#include "trialbalance/tresk_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/text_cut.h"

namespace tresk {

namespace {

using app::currency_text;

// The header lines after the top margin (the printout writes the start of
// page and the margin before them).
void page_header_lines(app::Printout& printout) {
  // The caller sets current_class and report_heading in the shared state before a page header is
  // written; the class number appears on both sides of the heading.
  TreskState& t = program();
  const int layout = t.balance_layout;
  // The percent column title prints unless percent_title_off holds the first letter of the
  // yes_summary message line.
  const bool percent_title = t.percent_title_off != answer_letter(line::yes_summary);
  app::print_company_block(printout, printout.page_number,
                           {.title = t.report_title,
                            .date_label_line = line::date_label,
                            .page_label_line = line::page_label,
                            .note_label_line = line::note_label,
                            .print_note_label_line = line::print_note_label});

  printout.write_margin();
  print_code(records::code_account_line_on);
  app::report_print("%-6d      %-38s %6d", t.current_class, t.report_heading.c_str(), t.current_class);
  print_code(records::code_account_line_off);
  app::report_print("\n");

  print_rule(115);
  printout.write_margin();
  // Layout 3 narrows the amounts to 15 columns, adds the previous-year column and puts the percent
  // title last; the other layouts put it before the currency column.
  if (layout != 3) {
    app::report_print("%-8s %-31s ", ui::message(line::account_column), ui::message(line::name));
    if (percent_title) {
      app::report_print("%6s ", ui::left_str(ui::message(line::percent), 6));
    } else {
      app::report_print("       ");
    }
    app::report_print("%7s %19s %19s %19s\n", ui::message(line::currency), ui::message(line::debit),
                      ui::message(line::credit), ui::message(line::balance));
  } else {
    app::report_print("%-8s ", ui::message(line::account_column));
    app::report_print("%-26s ", ui::left_str(ui::message(line::name), 28));
    app::report_print("%7s %15s %15s %15s %13s ", ui::message(line::currency), ui::message(line::debit),
                      ui::message(line::credit), ui::message(line::balance),
                      ui::message(line::previous_year_column));
    if (percent_title) {
      app::report_print("%9s\n", ui::message(line::percent));
    } else {
      app::report_print("\n");
    }
  }
  print_rule(115);
}

// The share of a printed row: stars beyond the printed range.
void print_share(double value, const char* format, const char* stars) {
  app::report_print("%s", percent_text(value, -9999.99, 99999.99, stars, format).c_str());
}

}  // namespace

bool open_balance_printout() {
  app::Printout& printout = program().printout;
  // page_header_lines becomes the header the printout writes for each page of this job.
  printout.page_header = page_header_lines;
  printout.continuation_line = line::continued;
  // Tresk writes a page header at the start of every class and counts its
  // pages from 0.
  if (!printout.open()) return false;
  // The counters are reset only after a successful open; on failure they keep their earlier
  // values.
  printout.line_counter = 0;
  printout.page_number = 0;
  printout.start_job();
  return true;
}

void abandon_balance_printout() { static_cast<void>(program().printout.close()); }

void print_balance_page_header() {
  app::Printout& printout = program().printout;
  // The number is raised before writing, so the first header after open shows page 1.
  ++printout.page_number;
  printout.write_page_header();
}

void check_balance_page_break() {
  // Example: with page_length 72 and bottom_margin 6, the page breaks at a count of 65 or more.
  app::Printout& f = program().printout;
  // At the last line of the page or past it: a count that was raised by
  // more than one line at a time still ends its page.
  if (f.line_counter >= f.page_length - (f.bottom_margin + 1)) f.break_page();
}

// For rows that did not count themselves, such as the currency row.
void end_balance_line() {
  ++program().printout.line_counter;
  check_balance_page_break();
}

void print_margin() { program().printout.write_margin(); }

void print_rule(int n) {
  print_margin();
  app::report_rule(n);
}

void print_code(int slot) { app::report_code(slot); }

// An empty control string means the printer has no such code, so callers fall back to plain text,
// such as a rule under a heading.
bool code_is_set(int slot) { return !records::printer_code(ui::company_record, slot).empty(); }

void print_amount(int width, double value, const char* after) {
  app::report_print("%*s%s", width, amount_text(width, value), after);
}

void print_amounts(int width, double debit, double credit, const char* after_last) {
  print_amount(width, debit, " ");
  print_amount(width, credit, " ");
  // The third field is debit minus credit, so a credit excess prints negative.
  print_amount(width, debit - credit, after_last);
}

void fill_to_page_foot() {
  app::Printout& f = program().printout;
  // Counts up to the limit the break check uses without reaching a break; the total block written
  // afterwards is not counted, so no break splits it.
  while (f.line_counter < f.page_length - (f.bottom_margin + 1)) {
    app::report_print("\n");
    ++f.line_counter;
  }
}

void print_balance_line() {
  TreskState& t = program();
  const records::AccountRecord& a = t.account;
  const std::string number = number_text(a.account_number);
  const std::string name = records::slot_string(a.account_name);
  const int length = static_cast<int>(number.size());
  const double d = a.debit_total;
  const double c = a.credit_total;
  // The row is counted up front; a heading's rule counts a second line.
  ++t.printout.line_counter;
  print_margin();
  // Three-digit headings are indented 9 columns, the width of an account number's field of 8 plus
  // its blank.
  if (length < 4) {
    if (length == 3) app::report_spaces(9);
    print_code(records::code_emphasis_on);
    print_code(records::code_title_on);
    app::report_print("%-31s", name.c_str());
    print_code(records::code_title_off);
    print_code(records::code_emphasis_off);
    app::report_print("\n");
    check_balance_page_break();
    // Without an emphasis code, a rule underlines the heading: 106 characters after the indent or
    // 115 without it, so both end in the same column.
    if (!code_is_set(records::code_emphasis_on)) {
      print_margin();
      if (length == 3) {
        app::report_spaces(9);
        app::report_rule(106);
      } else {
        app::report_rule(115);
      }
      ++t.printout.line_counter;
    }
    return;
  }
  app::report_print("%-8ld ", static_cast<long>(a.account_number));
  const int layout = t.balance_layout;
  // Layout 0 gives the name 42 columns; layouts 1 and 2 cut it to 30 and add the share and three
  // blanks; layout 3 cuts it to 30 with no share here.
  if (layout == 0) {
    app::report_print("%-42s ", name.c_str());
  } else if (layout == 3) {
    app::report_print("%-30s ", ui::left_str(name.c_str(), 30));
  } else {
    app::report_print("%-30s ", ui::left_str(name.c_str(), 30));
    print_share(t.account_share, "%8.2lf ", "*****.** ");
    app::report_spaces(3);
  }
  app::report_print("%-3s ", currency_text(0).c_str());
  const bool wide = layout != 3;
  const int width = wide ? 19 : 15;
  const int blanks = wide ? 20 : 16;
  // In net form only the larger side is printed, and the other column stays blank (field plus
  // blank). Example: debit 500 and credit 200 print 300.00 under debit.
  if (!net_form()) {
    print_amounts(width, d, c, wide ? "\n" : " ");
  } else {
    if (d > c) {
      print_amount(width, d - c, " ");
      app::report_spaces(blanks);
    } else {
      app::report_spaces(blanks);
      print_amount(width, c - d, " ");
    }
    // The wide layouts end with the running balance; layout 3 shows the row's own difference and
    // goes on to the previous-year columns.
    if (wide) print_amount(19, t.running_balance, "\n");
    if (!wide) print_amount(15, d - c, " ");
  }
  if (!wide) {
    print_amount(14, a.previous_year_balance, " ");
    // The year change is also kept in the shared state.
    t.year_change = row_year_change();
    print_share(t.year_change, "%8.2lf\n", "*****.**\n");
  }
  check_balance_page_break();
}

void print_balance_currency_line() {
  const records::AccountRecord& a = program().account;
  print_margin();
  // 52 blanks put the currency code under the account row's currency column in layouts 0 to 2
  // (margin, 8+1, then 42+1, or 30+1+9+3).
  app::report_spaces(52);
  app::report_print("%-3s ", currency_text(a.currency_index).c_str());
  print_amounts(19, a.debit_total_cur, a.credit_total_cur, "\n");
  end_balance_line();
}

}  // namespace tresk
