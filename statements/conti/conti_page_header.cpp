/*
 * Prints the page header of a statement or ledger-card printout to the report. It writes the page
 * code, the top margin, the company block with its title and period, and the account line. Then
 * come the column titles between two rules, each of those rows after the margin that print_margin
 * gives.
 */
#include "statements/conti/conti_page_header.h"

#include <cstdio>
#include <string>

#include "app/printout.h"
#include "app/report_header.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "statements/conti/conti_lines.h"
#include "statements/shared/page_header_parts.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace statements {
namespace {

// As wide as the titles row: 11 + 7 + 7 + 7 + 28 + 8 + 14 + 14 + 14 + 5 columns.
constexpr int kRuleWidth = 115;
constexpr const char* kLineEnd = "\n\r";

// The dates of the statement beside address line 3 of its page header.
constexpr app::PeriodLayout kPeriod{conti::line::period,      "%-20.20s ",     conti::line::period_from,
                                     "%15.15s %10s ", conti::line::period_to,   "%15.15s %10s "};

constexpr Title kTitles[] = {
    {conti::line::date, "%-10.10s "},
    {conti::line::debit_account, "%-6.6s "},
    {conti::line::credit_account, "%-6.6s "},
    {conti::line::document, "%-6.6s "},
    {conti::line::name_or_description, "%-27.27s "},
    {conti::line::currency, "%7.7s "},
    {conti::line::debit, "%13.13s "},
    {conti::line::credit, "%13.13s "},
    {conti::line::balance, "%13.13s "},
    {conti::line::record_number, "%5.5s\n\r"},
};

}  // namespace

void print_statement_page_header(int page, bool statement) {
  // The start-of-page code goes out before the margin lines.
  app::report_code(records::code_start_of_page);
  for (int i = 0; i < state.print.top_margin; ++i) app::report_print("%s", kLineEnd);

  // This is passed as a callback, so the company block prints the period where its layout puts it,
  // using the current report dates.
  const auto period = [] { app::print_period(kPeriod, state.report_from_date, state.report_to_date); };
  app::print_company_block(state.print, page,
                           {.title = ui::message(statement ? conti::line::account_statement : conti::line::ledger_cards),
                            .date_label_line = conti::line::date_label,
                            .page_label_line = conti::line::page_label,
                            .period = period,
                            .note_label_line = conti::line::note_label,
                            .print_note_label_line = conti::line::print_note_label,
                            .line_end = kLineEnd});
  print_account_line(conti::line::empty_side);
  app::report_print("%s", kLineEnd);

  print_margin();
  app::report_rule(kRuleWidth);
  print_margin();
  print_titles(kTitles);
  print_margin();
  app::report_rule(kRuleWidth);
}

}  // namespace statements
