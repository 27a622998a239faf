/*
 * Prints the pieces that page headers are built from: the printer margin, the account line with
 * the account in the account buffer (or the no-account text for account 0), and a row of column
 * titles, each filled from a message line.
 */
#include "statements/shared/page_header_parts.h"

#include <cstdio>

#include "app/printout.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace statements {

void print_margin() { state.print.write_margin(); }

void print_account_line(int no_account_line) {
  print_margin();
  app::report_code(records::code_account_line_on);
  if (state.statement_account != 0) {
    // The account number is printed twice: left-aligned in 8 columns at the line's start, and
    // again right-aligned after the 33-column name.
    app::report_print("%-8ld", static_cast<long>(state.account.account_number));
    app::report_spaces(7);
    app::report_print("%-33s %8ld", records::slot_string(state.account.account_name).c_str(),
                 static_cast<long>(state.account.account_number));
  } else {
    app::report_print("0      ");
    app::report_spaces(7);
    app::report_print("%-33s", ui::message(no_account_line));
  }
  app::report_code(records::code_account_line_off);
}

void print_titles(std::span<const Title> titles) {
  // Each title's format receives the message text as its only argument, so a format must hold
  // exactly one string conversion.
  for (const Title& t : titles) app::report_print(t.format, ui::message(t.line));
}

}  // namespace statements
