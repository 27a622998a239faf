/*
 * Prints the balance-sheet program's report page header through the shared company-block printer.
 * print_report_page_header writes the start-of-page code and the top margin, then
 * print_report_header_lines fills a CompanyBlockLayout and hands it to app::print_company_block.
 * That layout holds the title from title_of, the date and page labels, today's date and a callback
 * that prints the period. After the block it prints the account line for statements or the class
 * line for the balance report, then the column titles between two rules. Everything printed is
 * read from the shared state and the class names, so both must be set before a page is printed.
 */
#include "statements/quorvent/quorvent_page_header.h"

#include <cstdio>
#include <string>

#include "app/printout.h"
#include "app/report_header.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "statements/quorvent/quorvent_lines.h"
#include "statements/quorvent/quorvent_state.h"
#include "statements/shared/page_header_parts.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace statements {
namespace {

// Each title table spans exactly this width: statements 9+7+7+7+26+10+14+14+15+6 = 115, the
// summary 34+3·20 plus " % " and 18 = 115, and one class 36+3·20+19 = 115.
constexpr int kRuleWidth = 115;

// The period beside address line 3: the month of a balance report of one
// month, else the dates the report runs from and to.
void print_period(PageHeaderKind kind) {
  // Only a balance report with a chosen month prints a month name, taken from message line
  // month_names_before plus the month, so month 1 is the line right after that base. A statements
  // header, or a report month of 0, falls through to the date range.
  if (kind == PageHeaderKind::balance && state.report_month != 0) {
    app::report_print("%-31.31s : ", ui::message(quorvent::line::month));
    app::report_print("%40s", ui::message(quorvent::line::month_names_before + state.report_month));
  } else {
    // The period label, then the from and to labels, each with its format; app::print_period lays
    // them out beside the from and to dates.
    constexpr app::PeriodLayout kPeriod{quorvent::line::period,    "%-31.31s : ",  quorvent::line::from_date,
                                         "%9.9s %-10s ", quorvent::line::to_date, "%8.8s %-10s"};
    app::print_period(kPeriod, state.report_from_date, state.report_to_date);
  }
}

// The text beside address line 1: the title of the statements, the
// journal code a balance report is limited to, or nothing.
app::CompanyBlockLayout title_of(PageHeaderKind kind) {
  app::CompanyBlockLayout block;
  // Statements keep the layout's default title_in_codes. Both balance cases clear it, and with no
  // journal code the title is left as the layout was constructed.
  if (kind == PageHeaderKind::statements) {
    block.title = ui::message(quorvent::line::account_statement);
  } else if (state.report_journal_code != 0) {
    // snprintf cuts a longer label and code at 63 characters plus the terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%-31s : %d", ui::message(quorvent::line::balance_report_code), state.report_journal_code);
    block.title = text;
    block.title_in_codes = false;
  } else {
    block.title_in_codes = false;
  }
  return block;
}

// The class line sits between the account-line on and off codes. A chosen class prints its digit,
// seven blanks, its name padded to 45 and the digit again. Class 0 prints only its name, which
// start-up sets to the summary-by-class message.
void print_class_line() {
  print_margin();
  app::report_code(records::code_account_line_on);
  if (state.report_class != 0) {
    app::report_print("%-2d", state.report_class);
    app::report_spaces(7);
    app::report_print("%-45s %-2d", class_name(state.report_class), state.report_class);
  } else {
    app::report_print("%-45s", class_name(0));
  }
  app::report_code(records::code_account_line_off);
}

// Debit and credit appear twice: first over the two account-number columns, then over the two
// amount columns.
constexpr Title kStatementTitles[] = {
    {quorvent::line::date, "%-8.8s "},
    {quorvent::line::debit, "%-6.6s "},
    {quorvent::line::credit, "%-6.6s "},
    {quorvent::line::document, "%-6.6s "},
    {quorvent::line::description_or_name, "%-25.25s "},
    {quorvent::line::currency, "%9.9s "},
    {quorvent::line::debit, "%13.13s "},
    {quorvent::line::credit, "%13.13s "},
    {quorvent::line::balance, "%14.14s "},
    {quorvent::line::record_number, "%6.6s\n"},
};
// This is the only table whose last format lacks a newline, because print_column_titles appends "
// % " and the previous-year title after it.
constexpr Title kSummaryTitles[] = {
    {quorvent::line::account_or_class, "%-33.33s "},
    {quorvent::line::debit, "%19.19s "},
    {quorvent::line::credit, "%19.19s "},
    {quorvent::line::balance, "%19.19s "},
};
constexpr Title kClassTitles[] = {
    {quorvent::line::account_or_class, "%-35.35s "},
    {quorvent::line::currency, "%19.19s "},
    {quorvent::line::debit, "%19.19s "},
    {quorvent::line::credit, "%19.19s "},
    {quorvent::line::balance, "%19.19s\n"},
};

// Statements always use their table; a balance report uses the summary when report_class is 0 and
// the single-class table otherwise.
void print_column_titles(PageHeaderKind kind) {
  print_margin();
  if (kind == PageHeaderKind::statements) {
    print_titles(kStatementTitles);
  } else if (state.report_class == 0) {
    print_titles(kSummaryTitles);
    // %% is printf's escape for one literal percent sign.
    app::report_print(" %% ");
    app::report_print("%18.18s\n", ui::message(quorvent::line::previous_year));
  } else {
    print_titles(kClassTitles);
  }
}

}  // namespace

// The top margin adds top_margin blank lines, and none when it is 0 or negative.
void print_report_page_header(PageHeaderKind kind, int page) {
  app::report_code(records::code_start_of_page);
  for (int i = 0; i < state.print.top_margin; ++i) app::report_print("\n");
  print_report_header_lines(kind, page);
}

void print_report_header_lines(PageHeaderKind kind, int page) {
  app::CompanyBlockLayout block = title_of(kind);
  block.date_label_line = quorvent::line::date_label;
  block.long_date = state.today;
  block.page_label_line = quorvent::line::page_label;
  // The lambda captures kind by value, so the period printed from inside print_company_block
  // follows this header's kind.
  block.period = [kind] { print_period(kind); };
  block.note_label_line = quorvent::line::note_label;
  block.print_note_label_line = quorvent::line::print_note_label;
  app::print_company_block(state.print, page, block);
  if (kind == PageHeaderKind::statements) {
    print_account_line(quorvent::line::empty_side);
  } else {
    print_class_line();
  }
  // A blank line separates the account or class line from the first rule.
  app::report_print("\n");
  print_margin();
  app::report_rule(kRuleWidth);
  print_column_titles(kind);
  print_margin();
  app::report_rule(kRuleWidth);
}

}  // namespace statements
