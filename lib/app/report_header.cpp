/*
 * Writes the company block that opens a printed page header, and a report's period, through
 * report_print and report_code, each row after the printout's left margin. Every row begins with
 * one of the company record's five address lines, and print_company_block fills the space beside
 * it from a CompanyBlockLayout. print_period writes the from and to dates with their labels in the
 * formats a PeriodLayout gives.
 */
#include "app/report_header.h"

#include <string_view>

#include "app/printout.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace app {
namespace {

// A date as D-MM-YYYY, the day padded with a blank.
std::string long_date(records::PackedDate date) { return records::format_date_long(records::date_to_ddmmyyyy(date)); }

// Address line n (1 to 5) of the company record.
std::string company_address_line(int n) { return records::slot_string(ui::company_record.address_lines[n - 1]); }

// After the left margin: address line n as "%-40s ", then, when the note
// is not empty, its label and the note as "%-31s : %*s" (note_width wide),
// then the row's end.
void print_address_with_note(const Printout& printout, int n, int label_line, std::string_view note, int note_width,
                             const char* line_end) {
  printout.write_margin();
  report_print("%-40s ", company_address_line(n).c_str());
  // The label is padded to 31 columns and the note right-aligned in note_width; an empty note
  // leaves only the address and the row's end.
  if (!note.empty()) report_print("%-31s : %*s", ui::message(label_line), note_width, std::string(note).c_str());
  report_print("%s", line_end);
}

}  // namespace

void print_company_block(const Printout& printout, int page, const CompanyBlockLayout& layout) {
  const records::CompanyRecord& company = ui::company_record;
  printout.write_margin();
  report_print("%-40s ", company_address_line(1).c_str());
  // Between the title codes the title is padded to 31 columns; without them it goes out as given,
  // unpadded.
  if (layout.title_in_codes) {
    report_code(records::code_title_on);
    report_print("%-31s", layout.title.c_str());
    report_code(records::code_title_off);
  } else {
    report_print("%s", layout.title.c_str());
  }
  report_print("%s", layout.line_end);

  printout.write_margin();
  // %-5.5s cuts the label at five characters, while %-5s only pads it, so a longer label widens
  // the row.
  report_print(layout.date_label_cut ? "%-40s %-5.5s " : "%-40s %-5s ", company_address_line(2).c_str(),
               ui::message(layout.date_label_line));
  // A set long_date is printed padded to ten columns; otherwise the system date goes out with day
  // and month in two digits each.
  if (layout.long_date != 0) {
    report_print("%-10s ", long_date(layout.long_date).c_str());
  } else {
    const console::CalendarDate& today = ui::system_date;
    report_print("%02d-%02d-%d ", today.day, today.month, today.year);
  }
  report_print("%51s %5d%s", ui::message(layout.page_label_line), page, layout.line_end);

  printout.write_margin();
  if (layout.period) {
    report_print("%-40s ", company_address_line(3).c_str());
    layout.period();
    report_print("%s", layout.line_end);
  } else {
    report_print("%-31s%s", company_address_line(3).c_str(), layout.line_end);
  }

  // The note line is right-aligned in 31 columns and the print note in 40.
  print_address_with_note(printout, 4, layout.note_label_line, records::slot_text(company.note_line), 31,
                          layout.line_end);
  print_address_with_note(printout, 5, layout.print_note_label_line, records::slot_text(company.print_note), 40,
                          layout.line_end);
}

void print_period(const PeriodLayout& layout, records::PackedDate from, records::PackedDate to) {
  // A period open at both ends writes nothing, not even its label; with one end open, only that
  // date and its label are left out.
  if (from == 0 && to == 0) return;
  report_print(layout.label_format, ui::message(layout.label_line));
  if (from != 0) report_print(layout.from_format, ui::message(layout.from_line), long_date(from).c_str());
  if (to != 0) report_print(layout.to_format, ui::message(layout.to_line), long_date(to).c_str());
}

}  // namespace app
