/*
 * Writes a printed report to ui::report_file through a ReportFrame. open_report opens the device,
 * takes the active printer profile's geometry, then writes the start of job and the first page
 * header. Each report line ends with end_report_line, which counts it and calls break_page near
 * the foot of the page. break_page writes the rule, the continuation note, the bottom margin and
 * the end of page, then the next header. close_report ends the job and closes the device, and
 * every control string comes from a code slot of the company record's active code set.
 */
#include "app/report.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/printout.h"
#include "app/program_profiles.h"
#include "console/text_format.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace app {
namespace {

void empty_lines(int n) {
  for (int i = 0; i < n; ++i) std::fputs("\n", ui::report_file);
}

}  // namespace

void report_print(const char* format, ...) {
  // Without an open report file nothing is formatted or written.
  if (!ui::report_file) return;
  // A report line is formatted on the stack and written in one piece.
  char line[1024];
  std::va_list args;
  va_start(args, format);
  std::va_list copy;
  // The first formatting reads a copy, so args is still unread for vfprintf when the line does not
  // fit the buffer.
  va_copy(copy, args);
  const int n = console::format_text(line, sizeof line, format, copy);
  va_end(copy);
  // A negative count, or one of 1024 or more, means the text is not whole in line; vfprintf then
  // writes it straight to the file instead.
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof line) {
    std::fwrite(line, 1, static_cast<std::size_t>(n), ui::report_file);
  } else {
    std::vfprintf(ui::report_file, format, args);
  }
  va_end(args);
}

void report_code(int slot) {
  if (!ui::report_file) return;
  const std::string_view code = records::printer_code(ui::company_record, slot);
  std::fwrite(code.data(), 1, code.size(), ui::report_file);
}

void report_spaces(int n) {
  static constexpr char kBlanks[] = "                                                                ";
  // The blanks go out in pieces of the blank string's length at most; n of zero or less writes
  // nothing.
  for (int left = n; left > 0; left -= static_cast<int>(sizeof kBlanks - 1))
    std::fwrite(kBlanks, 1, std::min<std::size_t>(static_cast<std::size_t>(left), sizeof kBlanks - 1), ui::report_file);
}

void report_rule_characters(int n) {
  const std::string_view rule_slot = records::printer_code(ui::company_record, records::code_rule_character);
  // An empty rule slot gives NUL bytes as the rule characters.
  const char rule = rule_slot.empty() ? '\0' : rule_slot[0];
  // Written in pieces of a line's length rather than a character at a time.
  char rules[256];
  std::memset(rules, rule, sizeof rules);
  // For n of 600 the pieces are 256, 256 and 88.
  for (int left = n; left > 0; left -= static_cast<int>(sizeof rules))
    std::fwrite(rules, 1, std::min<std::size_t>(static_cast<std::size_t>(left), sizeof rules), ui::report_file);
}

void report_rule(int n) {
  report_rule_characters(n);
  std::fputs(startup_profile().report_line_end, ui::report_file);
}

void report_margin(const ReportFrame& frame) { report_spaces(frame.left_margin); }

void set_page_geometry(ReportFrame& frame) {
  const records::PrinterProfile& p = records::active_printer_profile(ui::company_record);
  frame.left_margin = p.left_margin;
  frame.line_width = p.line_width;
  frame.page_length = p.page_length;
  frame.printed_lines = p.printed_lines;
  // The unprinted lines are split between top and bottom, and the odd one goes to the bottom: a
  // page of 72 with 65 printed gives a top margin of 3 and a bottom margin of 4.
  frame.top_margin = (frame.page_length - frame.printed_lines) / 2;
  frame.bottom_margin = frame.page_length - frame.printed_lines - frame.top_margin;
}

bool open_report_device(ReportFrame& frame) {
  if (!open_printout(ui::report_file)) return false;
  set_page_geometry(frame);
  return true;
}

void write_start_of_job(const ReportFrame& frame) {
  report_code(records::code_start_of_job);
  if (frame.line_width < 115) report_code(records::code_condensed);
}

bool open_report(ReportFrame& frame) {
  if (!open_report_device(frame)) return false;
  frame.page_number = 1;
  write_start_of_job(frame);
  write_page_header(frame);
  return true;
}

void write_page_header(ReportFrame& frame) {
  report_code(records::code_start_of_page);
  empty_lines(frame.top_margin);
  if (frame.page_header) frame.page_header(frame);
  frame.line_counter = frame.top_margin + 10;
}

void break_page(ReportFrame& frame) {
  frame.line_counter = frame.top_margin + 10;
  ++frame.page_number;
  report_margin(frame);
  report_rule(115);
  if (frame.continuation_after_margin) report_margin(frame);
  // The note is right-aligned in 115 columns; with no continuation line set, a blank field of 115
  // columns is written.
  std::fprintf(ui::report_file, "%115s\n", frame.continuation_line >= 0 ? ui::message(frame.continuation_line) : "");
  empty_lines(frame.bottom_margin);
  report_code(records::code_end_of_page);
  write_page_header(frame);
}

void end_report_line(ReportFrame& frame) {
  ++frame.line_counter;
  // For a page of 72 with a bottom margin of 4, the break comes once the counter reaches 67.
  if (frame.line_counter >= frame.page_length - frame.bottom_margin - 1) break_page(frame);
}

bool close_report(ReportFrame& frame) {
  if (!ui::report_file) return false;
  empty_lines(frame.bottom_margin);
  const std::string end_of_job(records::printer_code(ui::company_record, records::code_end_of_job));
  const std::string end_of_page(records::printer_code(ui::company_record, records::code_end_of_page));
  // End of job is written before end of page, both in one write.
  std::fprintf(ui::report_file, "%s%s", end_of_job.c_str(), end_of_page.c_str());
  // The result is close_printout's, so a failed write or close makes it false.
  return close_printout(ui::report_file);
}

}  // namespace app
