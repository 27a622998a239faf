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

constexpr Title kTitles[] = {
    {20, "%-10.10s "}, {21, "%-6.6s "},   {22, "%-6.6s "},   {23, "%-6.6s "},   {24, "%-27.27s "},
    {25, "%7.7s "},    {26, "%13.13s "}, {27, "%13.13s "}, {28, "%13.13s "}, {29, "%5.5s\n\r"},
};

}  // namespace

void print_statement_page_header(int page, bool statement) {
  std::FILE* out = ui::report_file;
  const records::CompanyRecord& company = ui::company_record;
  app::report_code(records::code_start_of_page);
  for (int i = 0; i < state.print.top_margin; ++i) std::fputs(kLineEnd, out);

  print_margin();
  app::report_print("%-40s ", app::company_address_line(1).c_str());
  app::report_code(records::code_title_on);
  app::report_print("%-31s", ui::message(statement ? 49 : 44));
  app::report_code(records::code_title_off);
  std::fputs(kLineEnd, out);

  print_margin();
  const console::CalendarDate& today = ui::system_date;
  app::report_print("%-40s %-5s %02d-%02d-%d ", app::company_address_line(2).c_str(), ui::message(46), today.day, today.month,
               today.year);
  app::report_print("%51s %5d\n\r", ui::message(45), page);

  print_margin();
  app::report_print("%-40s ", app::company_address_line(3).c_str());
  if (state.report_from_date != 0 || state.report_to_date != 0) {
    app::report_print("%-20.20s ", ui::message(60));
    if (state.report_from_date != 0)
      app::report_print("%15.15s %10s ", ui::message(61), long_date(state.report_from_date).c_str());
    if (state.report_to_date != 0)
      app::report_print("%15.15s %10s ", ui::message(62), long_date(state.report_to_date).c_str());
  }
  std::fputs(kLineEnd, out);

  app::report_address_with_note(state.print, 4, ui::message(67), records::slot_text(company.note_line), 31, kLineEnd);
  app::report_address_with_note(state.print, 5, ui::message(68), records::slot_text(company.print_note), 40,
                                kLineEnd);
  print_account_line(59);
  std::fputs(kLineEnd, out);

  print_margin();
  app::report_rule(kRuleWidth);
  print_margin();
  print_titles(kTitles);
  print_margin();
  app::report_rule(kRuleWidth);
}

}  // namespace statements
