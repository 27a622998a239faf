/*
 * Writes the printed account list: the page header with the company block and column headings, one
 * line per account read into the account buffer, and a line of its totals in the account's own
 * currency. Each line starts with the printout's left margin. The short layout puts its headings
 * and lines between the account-line printer codes; the detailed layout adds debit, credit,
 * balance and record columns.
 */
#include "accounts/account_print.h"

#include <cstdio>
#include <string>

#include "accounts/frame.h"
#include "accounts/voridi_lines.h"
#include "accounts/voridi_state.h"
#include "app/amounts.h"
#include "app/printout.h"
#include "app/report_header.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/text_cut.h"

namespace voridi {

namespace {

// The printer control string the company record holds in that slot, as a string to print with %s.
std::string code(int slot) { return std::string(records::printer_code(ui::company_record, slot)); }

using app::currency_text;

// The amount is formatted to two decimals in 20 columns, then placed by format, which takes one
// %s.
void print_amount(const char* format, double value) { app::report_print(format, app::format_amount("%20.2lf", value)); }

}  // namespace

void print_accounts_page_header(app::Printout& printout) {
  const bool detailed = voridi.detailed_layout;
  app::print_company_block(printout, printout.page_number,
                           {.title = ui::message(line::chart_title),
                            .date_label_line = line::date_label,
                            .page_label_line = line::page_label,
                            .note_label_line = line::note_label,
                            .print_note_label_line = line::print_note_label});
  app::report_print("\n");
  printout.write_margin();
  app::report_rule(115);
  printout.write_margin();
  // The short layout's headings stand between the account-line codes, which close after the
  // currency heading.
  if (!detailed) app::report_code(records::code_account_line_on);
  app::report_print("%-8s %-31s", ui::left_str(ui::message(line::account), 8), ui::message(line::name));
  app::report_print("%-6s", ui::left_str(ui::message(line::currency), 6));
  if (!detailed) {
    app::report_code(records::code_account_line_off);
  } else {
    app::report_print("%20s %20s %20s %5s", ui::message(line::debit), ui::message(line::credit),
                      ui::message(line::balance), ui::message(line::record_column));
  }
  app::report_print("\n");
  printout.write_margin();
  app::report_rule(115);
}

void print_account_line(const app::Printout& printout, int record) {
  const records::AccountRecord& a = voridi.account_buffer;
  const bool detailed = voridi.detailed_layout;
  const std::string name = records::slot_string(a.account_name);
  printout.write_margin();
  if (!detailed) app::report_code(records::code_account_line_on);
  // Class and group headers (fewer than four digits) print only number and name between the title
  // codes, with no currency or totals.
  if (number_digits(a.account_number) < 4) {
    app::report_print("%s%-7ld ", code(records::code_title_on).c_str(), static_cast<long>(a.account_number));
    app::report_print("%-33s%s%s\n", name.c_str(), code(records::code_title_off).c_str(),
                      code(records::code_account_line_off).c_str());
    return;
  }
  app::report_print("%-8ld ", static_cast<long>(a.account_number));
  app::report_print("%-33s ", name.c_str());
  if (!detailed) {
    app::report_print("%-3s%s\n", currency_text(a.currency_index).c_str(),
                      code(records::code_account_line_off).c_str());
    return;
  }
  // The detailed line's totals are in currency 0; the account's own currency and totals go on the
  // currency line.
  app::report_print("%-3s ", currency_text(0).c_str());
  print_amount("%20s ", a.debit_total);
  print_amount("%20s ", a.credit_total);
  // The balance is debit less credit: 150.00 debit and 40.00 credit print 110.00.
  print_amount("%20s ", a.debit_total - a.credit_total);
  app::report_print("%5d\n", record);
}

void print_account_currency_line(const app::Printout& printout) {
  const records::AccountRecord& a = voridi.account_buffer;
  printout.write_margin();
  // The 43 blanks match the account line's 8+1 number and 33+1 name columns, so the currency falls
  // in its column.
  app::report_spaces(43);
  app::report_print("%-3s ", currency_text(a.currency_index).c_str());
  print_amount("%20s ", a.debit_total_cur);
  print_amount("%20s ", a.credit_total_cur);
  print_amount("%20s\n", a.debit_total_cur - a.credit_total_cur);
}

}  // namespace voridi
