/*
 * Prints the VAT journal through the printout held in VatReport. open_vat_report sets page 1 once;
 * each group then runs begin_group_pages, print_vat_entry for each of its entries and
 * end_group_pages, and close_vat_report sends the closing codes after the last group. The
 * printout's line counter and page number are the shared state. count_line advances the counter
 * after each printed line and calls break_page at the break line, which prints the carried sums
 * and the next header. end_group_pages pads to that same break line before the total.
 */
#include "vat/vat_report.h"

#include <cstdio>
#include <string>

#include "app/printout.h"
#include "app/report_header.h"
#include "app/amounts.h"
#include "app/entry_print_line.h"
#include "app/report_line.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "records/vat_table.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/text_cut.h"
#include "vat/lumbra_lines.h"
#include "vat/lumbra_program.h"

namespace lumbra {

namespace {

constexpr int kRuleWidth = 115;

// Copies the printer code of the slot out of the company record into a string that lives until the
// end of the report_print call using its c_str().
std::string code(int slot) { return std::string(records::printer_code(ui::company_record, slot)); }

// "%18s  " of an amount grouped with "%18.2lf"; "%11s " of a VAT amount
// grouped with "%11.2lf".
void print_amount(double value) { app::report_print("%18s  ", app::format_amount("%18.2lf", value)); }
// The rate takes six decimals in 11 columns, then the VAT is grouped in 11, the same columns the
// plain entry line fills with line.fixed and line.amount.
void print_rate_and_vat(double rate, double vat) {
  app::report_print("%11.6lf %11s ", rate, app::format_amount("%11.2lf", vat));
}

void empty_lines(int n) {
  for (int i = 0; i < n; ++i) app::report_print("\n");
}

// The line number at which a page is full. Example: page_length 72 with bottom_margin 3 gives 72 -
// 4 = 68.
int break_line(const app::Printout& f) { return f.page_length - (f.bottom_margin + 1); }

// A line of sums: the label line, the side's line in side_width columns,
// the taxable sum, the code's rate with the VAT sum, and the count.
void print_sums_line(const VatGroup& group, int label_line, int side_width) {
  app::report_print("%-31.31s ", ui::message(label_line));
  app::report_print("%-*.*s ", side_width, side_width, ui::message(line::tested_account_first + group.side));
  print_amount(group.taxable);
  print_rate_and_vat(group.rate, group.vat);
  app::report_print("%5d\n", group.count);
}

// The page is full: rule and the sums carried forward, the bottom margin,
// the header of the next page. No printer code is sent.
void break_page(VatReport& report, const VatGroup& group, int side_width) {
  app::Printout& f = report.printout;
  // The next page's count starts at top_margin + 10, the same start begin_group_pages uses. The
  // page number moves on before the header below prints it.
  f.line_counter = f.top_margin + 10;
  ++f.page_number;
  f.write_margin();
  app::report_rule(kRuleWidth);
  f.write_margin();
  // The label is the register's subtotal line, message line register_subtotal_first plus the
  // register number.
  print_sums_line(group, line::register_subtotal_first + group.vat_register, side_width);
  empty_lines(f.bottom_margin);
  print_vat_page_header(report, group, f.page_number);
}

// Counts a printed line and breaks the page when it was the last one.
void count_line(VatReport& report, const VatGroup& group, int side_width) {
  app::Printout& f = report.printout;
  ++f.line_counter;
  // With a break line of 68, the line that brings the counter to 68 is the last on its page, and
  // break_page resets the counter for the next page.
  if (f.line_counter >= break_line(f)) break_page(report, group, side_width);
}

// Address line n, then the labelled note (right-aligned in note_width)
// when there is one.
void print_period(int period) {
  // Periods 5 and 6 print as half year 1 and 2. The whole year fills the same 22 columns as the
  // digit, its space and the 20-column label.
  if (period >= 5) {
    app::report_print("%-1d %-20.20s ", period - 4, ui::message(line::half_year));
  } else if (period == 0) {
    app::report_print("%-22.22s ", ui::message(line::whole_year));
  } else {
    app::report_print("%-1d %-20.20s ", period, ui::message(line::quarter));
  }
}

void print_column_titles(bool detailed) {
  app::report_print("%-8s ", ui::left_str(ui::message(line::date), 8));
  for (int title = line::debit; title <= line::document; ++title) {
    app::report_print("%-6s ", ui::left_str(ui::message(title), 6));
  }
  app::report_print("%-27s ", ui::left_str(ui::message(line::description), 27));
  app::report_print("%7s ", ui::left_str(ui::message(line::currency), 7));
  app::report_print("%15s ", ui::left_str(ui::message(line::amount), 15));
  if (detailed) {
    app::report_print("%10s ", ui::left_str(ui::message(line::currency), 10));
    app::report_print("%15s ", ui::left_str(ui::message(line::amount), 15));
  } else {
    // Keeps the entry column in place: 27 blanks stand for the 10-column currency, the 15-column
    // amount and their two spaces.
    app::report_spaces(27);
  }
  app::report_print("%6s\n", ui::left_str(ui::message(line::entry), 6));
}

}  // namespace

bool open_vat_report(VatReport& report) {
  // On failure the page number is left as it was and nothing is printed.
  if (!report.printout.open()) return false;
  report.printout.page_number = 1;
  return true;
}

void begin_group_pages(VatReport& report, const VatGroup& group) {
  app::Printout& f = report.printout;
  // Each group opens a print job of its own with the start-of-job and start-of-page codes from the
  // company record's printer slots.
  app::report_print("%s%s", code(records::code_start_of_job).c_str(), code(records::code_start_of_page).c_str());
  f.line_counter = f.top_margin + 10;
  // Condensed print is asked for when the device line is narrower than 115 columns, the width of
  // the rules.
  if (f.line_width < 115) app::report_code(records::code_condensed);
  print_vat_page_header(report, group, f.page_number);
}

void print_vat_page_header(const VatReport& report, const VatGroup& group, int page_number) {
  const app::Printout& f = report.printout;
  empty_lines(f.top_margin);
  app::print_company_block(f, page_number,
                           {.title = ui::message(line::vat_journal_title),
                            .date_label_line = line::date_label,
                            .page_label_line = line::page_label,
                            .note_label_line = line::note_label,
                            .print_note_label_line = line::print_note_label});
  f.write_margin();
  // The period, the VAT name of the group's code and its rate go on one line between the
  // account-line on and off codes.
  app::report_code(records::code_account_line_on);
  print_period(report.period);
  const std::string vat_name(records::vat_name_of(program().files.vat_table, group.vat_code));
  app::report_print("%20.20s %12.6lf%%", vat_name.c_str(), group.rate);
  app::report_print("%s\n", code(records::code_account_line_off).c_str());
  f.write_margin();
  app::report_rule(kRuleWidth);
  f.write_margin();
  print_column_titles(report.detailed);
  f.write_margin();
  app::report_rule(kRuleWidth);
}

void print_vat_entry(VatReport& report, const VatGroup& group, const records::JournalRecord& e, int n) {
  // Each printed line is gathered and written in one piece before the
  // line is counted, which may break the page.
  const app::Printout& f = report.printout;
  app::ReportLine line;
  const app::EntryPrintLayout layout{
      .left_margin = f.left_margin, .long_date = false, .text_width = 31, .after_amount = "  "};
  app::print_entry_head(line, e, layout);
  // The detailed layout hands print_entry_sides a callback that counts a line with side width 32.
  // Otherwise the rate and the VAT go on the entry's single line.
  if (report.detailed) {
    app::print_entry_sides(line, e, layout, "D", "A", [&] { count_line(report, group, 32); });
  } else {
    line.fixed(e.vat_rate, 11, 6);
    line.text(" ");
    line.amount(e.vat_amount, 11, 2);
    line.text(" ");
  }
  line.number(n, 5);
  line.text("\n");
  line.write();
  count_line(report, group, 33);
}

void end_group_pages(VatReport& report, const VatGroup& group) {
  app::Printout& f = report.printout;
  // Blank lines fill the page up to the break line, so the group total always stands at the foot
  // of the group's last page.
  for (; f.line_counter < break_line(f); ++f.line_counter) app::report_print("\n");
  f.write_margin();
  app::report_rule(kRuleWidth);
  f.write_margin();
  print_sums_line(group, line::register_total_first + group.vat_register, 33);
  empty_lines(f.bottom_margin);
  // The next group's first page continues the numbering, because open_vat_report sets page 1 only
  // once for the run.
  ++f.page_number;
}

void close_vat_report(VatReport& report) {
  // When the device is not open, no end codes are sent.
  if (!report.printout.is_open()) return;
  app::report_print("%s%s", code(records::code_end_of_job).c_str(), code(records::code_end_of_page).c_str());
  static_cast<void>(report.printout.close());
}

}  // namespace lumbra
