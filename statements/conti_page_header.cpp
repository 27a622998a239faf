#include <cstdio>
#include <string>

#include "app/report_header.h"
#include "app/report.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "statements/page_header_parts.h"
#include "statements/page_headers.h"
#include "statements/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace statements {
namespace {

constexpr int kRuleWidth = 115;
constexpr const char* kLineEnd = "\n\r";

// The dates of the statement beside address line 3 of its page header.
constexpr app::PeriodLayout kPeriod{60, "%-20.20s ", 61, "%15.15s %10s ", 62, "%15.15s %10s "};

// The title fields and their blanks take 11+7+7+7+28+8+14+14+14+5 = 115 columns, the width of the
// rules around them; the last format ends the line.
constexpr Title kTitles[] = {
    {20, "%-10.10s "}, {21, "%-6.6s "},   {22, "%-6.6s "},   {23, "%-6.6s "},   {24, "%-27.27s "},
    {25, "%7.7s "},    {26, "%13.13s "}, {27, "%13.13s "}, {28, "%13.13s "}, {29, "%5.5s\n\r"},
};

}  // namespace

void print_statement_page_header(int page, bool statement) {
  app::report_code(records::code_start_of_page);
  for (int i = 0; i < state.print.top_margin; ++i) app::report_print("%s", kLineEnd);

  // Passed as a callback so that the company block prints the dates where its own layout puts
  // them.
  const auto period = [] { app::print_period(kPeriod, state.report_from_date, state.report_to_date); };
  app::print_company_block(state.print, page,
                           {.title = ui::message(statement ? 49 : 44),
                            .date_label_line = 46,
                            .page_label_line = 45,
                            .period = period,
                            .note_label_line = 67,
                            .print_note_label_line = 68,
                            .line_end = kLineEnd});
  print_account_line(59);
  app::report_print("%s", kLineEnd);

  print_margin();
  app::report_rule(kRuleWidth);
  print_margin();
  print_titles(kTitles);
  print_margin();
  app::report_rule(kRuleWidth);
}

}  // namespace statements
