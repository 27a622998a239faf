/*
 * Shared parts of the statement page headers, written to the report file. The account line is
 * wrapped in its on and off printer codes. With no account chosen it shows 0 and the caller's
 * message line in place of the number and name.
 */
#include "statements/page_header_parts.h"

#include <cstdio>

#include "app/report.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "statements/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace statements {


std::string long_date(records::PackedDate date) {
  return records::format_date_long(records::date_to_ddmmyyyy(date));
}

void print_margin() { app::report_spaces(state.print.left_margin); }


void print_account_line(int no_account_line) {
  std::FILE* out = ui::report_file;
  print_margin();
  app::report_code(records::code_account_line_on);
  if (state.statement_account != 0) {
    // The account number is printed twice, before and after the name.
    std::fprintf(out, "%-8ld", static_cast<long>(state.account.account_number));
    app::report_spaces(7);
    std::fprintf(out, "%-33s %8ld", records::slot_string(state.account.account_name).c_str(),
                 static_cast<long>(state.account.account_number));
  } else {
    std::fprintf(out, "0      ");
    app::report_spaces(7);
    std::fprintf(out, "%-33s", ui::message(no_account_line));
  }
  app::report_code(records::code_account_line_off);
}

// Each title's format sets its width and blank; a table's last format ends the line.
void print_titles(std::span<const Title> titles) {
  for (const Title& t : titles) std::fprintf(ui::report_file, t.format, ui::message(t.line));
}

}  // namespace statements
