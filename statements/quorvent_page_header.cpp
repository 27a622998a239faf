/*
 * Prints the report page header from numbered message lines: the start-of-page code, the top
 * margin, a company block with title, date, page and period, the account or class line, and the
 * column titles between two 115-column rules. type 1 selects the statements header. Every other
 * type takes the balance-report branches, and only type 2 with a report month prints a month
 * instead of a date range. The period callback and the title both read the shared state at print
 * time.
 */
#include <cstdio>
#include <string>

#include "app/report_header.h"
#include "app/report.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "statements/page_header_parts.h"
#include "statements/page_headers.h"
#include "statements/quorvent_state.h"
#include "statements/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace statements {
namespace {

constexpr int kRuleWidth = 115;

// The period beside address line 3: the month of a balance report of one
// month, else the dates the report runs from and to.
void print_period(int type) {
  if (type == 2 && state.report_month != 0) {
    app::report_print("%-31.31s : ", ui::message(174));
    app::report_print("%40s", ui::message(188 + state.report_month));
  } else {
    constexpr app::PeriodLayout kPeriod{163, "%-31.31s : ", 164, "%9.9s %-10s ", 165, "%8.8s %-10s"};
    app::print_period(kPeriod, state.report_from_date, state.report_to_date);
  }
}

// The text beside address line 1: the title of the statements, the
// journal code a balance report is limited to, or nothing.
app::CompanyBlockLayout title_of(int type) {
  app::CompanyBlockLayout block;
  // Only type 1 gets the statements title; every other type goes on to the journal-code test.
  if (type == 1) {
    block.title = ui::message(92);
  } else if (state.report_journal_code != 0) {
    char text[64];
    std::snprintf(text, sizeof text, "%-31s : %d", ui::message(96), state.report_journal_code);
    block.title = text;
    block.title_in_codes = false;
  } else {
    block.title_in_codes = false;
  }
  return block;
}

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

constexpr Title kStatementTitles[] = {
    {20, "%-8.8s "}, {86, "%-6.6s "},  {87, "%-6.6s "},  {23, "%-6.6s "},  {88, "%-25.25s "},
    {25, "%9.9s "},  {86, "%13.13s "}, {87, "%13.13s "}, {90, "%14.14s "}, {29, "%6.6s\n"},
};
constexpr Title kSummaryTitles[] = {
    {137, "%-33.33s "}, {86, "%19.19s "}, {87, "%19.19s "}, {90, "%19.19s "},
};
constexpr Title kClassTitles[] = {
    {137, "%-35.35s "}, {25, "%19.19s "}, {86, "%19.19s "}, {87, "%19.19s "}, {90, "%19.19s\n"},
};

void print_column_titles(int type) {
  print_margin();
  if (type == 1) {
    print_titles(kStatementTitles);
  } else if (state.report_class == 0) {
    print_titles(kSummaryTitles);
    // %% prints one literal percent sign between the summary titles and the previous-year title.
    app::report_print(" %% ");
    app::report_print("%18.18s\n", ui::message(91));
  } else {
    print_titles(kClassTitles);
  }
}

}  // namespace

void print_report_page_header(int type, int page) {
  app::report_code(records::code_start_of_page);
  for (int i = 0; i < state.print.top_margin; ++i) app::report_print("\n");
  print_report_header_lines(type, page);
}

void print_report_header_lines(int type, int page) {
  app::CompanyBlockLayout block = title_of(type);
  block.date_label_line = 47;
  block.long_date = state.today;
  block.page_label_line = 48;
  // The lambda captures type by value for the period printed inside print_company_block.
  block.period = [type] { print_period(type); };
  block.note_label_line = 141;
  block.print_note_label_line = 143;
  app::print_company_block(state.print, page, block);
  if (type == 1) {
    print_account_line(49);
  } else {
    print_class_line();
  }
  app::report_print("\n");
  print_margin();
  app::report_rule(kRuleWidth);
  print_column_titles(type);
  print_margin();
  app::report_rule(kRuleWidth);
}

}  // namespace statements
