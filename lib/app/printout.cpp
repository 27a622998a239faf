#include "app/printout.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/failed_call.h"
#include "app/program_profile.h"
#include "app/incomplete_output.h"
#include "console/file_streams.h"
#include "console/printer.h"
#include "console/text_format.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace app {
namespace {

// The printout that is open and its device: only one report is open at a
// time, and the writers write into it.
Printout* open_printout = nullptr;
std::FILE* report_file = nullptr;

// The report's bytes gathered before they go to the device in large
// pieces: a report of a large journal writes millions of short pieces, and
// the stream's own call for each would cost more than the bytes. They go to
// the stream before anything else writes it or closes it, and at the exit
// of the program, as the stream's own buffer would.
class Gathered {
 public:
  void put(const char* bytes, std::size_t n) {
    if (n > sizeof bytes_ - used_) {
      flush();
      if (n >= sizeof bytes_) {
        std::fwrite(bytes, 1, n, report_file);
        return;
      }
    }
    std::memcpy(bytes_ + used_, bytes, n);
    used_ += n;
  }
  void fill(char c, std::size_t n) {
    while (n > 0) {
      if (used_ == sizeof bytes_) flush();
      const std::size_t part = std::min(n, sizeof bytes_ - used_);
      std::memset(bytes_ + used_, c, part);
      used_ += part;
      n -= part;
    }
  }
  // Into the stream (which the report file is while a printout is open).
  void flush() {
    if (used_ != 0 && report_file) std::fwrite(bytes_, 1, used_, report_file);
    used_ = 0;
  }

 private:
  char bytes_[std::size_t{64} << 10];
  std::size_t used_ = 0;
};

Gathered& gathered() {
  static Gathered* bytes = [] {
    std::atexit([] { gathered().flush(); });
    return new Gathered;
  }();
  return *bytes;
}

void put(std::string_view bytes) { gathered().put(bytes.data(), bytes.size()); }

void empty_lines(int n, const char* line_end = "\n") {
  if (!report_file) return;
  const std::string_view end(line_end);
  for (int i = 0; i < n; ++i) put(end);
}

}  // namespace

Printout::~Printout() {
  if (is_open()) static_cast<void>(close());
}

bool Printout::is_open() const { return open_printout == this; }

bool Printout::open() {
  if (open_printout) static_cast<void>(open_printout->close());
  const console::IoResult opened =
      console::open_printer(records::active_printer_device(ui::company_record), report_file);
  if (!opened) {
    show_failed_call(FailureKind::printout_not_opened, opened);
    return false;
  }
  // The printout gathers its bytes itself (Gathered): the stream passes
  // them on without copying them again.
  std::setvbuf(report_file, nullptr, _IONBF, 0);
  open_printout = this;
  const records::PrinterProfile& p = records::active_printer_profile(ui::company_record);
  left_margin = p.left_margin;
  line_width = p.line_width;
  page_length = p.page_length;
  printed_lines = p.printed_lines;
  top_margin = (page_length - printed_lines) / 2;
  bottom_margin = page_length - printed_lines - top_margin;
  return true;
}

void Printout::start_job() {
  report_code(records::code_start_of_job);
  if (line_width < 115) report_code(records::code_condensed);
}

void Printout::write_page_header() {
  report_code(records::code_start_of_page);
  empty_lines(top_margin);
  if (page_header) page_header(*this);
  line_counter = top_margin + 10;
}

void Printout::write_margin() const { report_spaces(left_margin); }

void Printout::end_line() {
  ++line_counter;
  if (line_counter >= page_length - bottom_margin - 1) break_page();
}

void Printout::break_page() {
  line_counter = top_margin + 10;
  ++page_number;
  write_margin();
  report_rule(115);
  if (continuation_after_margin) write_margin();
  report_print("%115s\n", continuation_line >= 0 ? ui::message(continuation_line) : "");
  empty_lines(bottom_margin);
  report_code(records::code_end_of_page);
  write_page_header();
}

void Printout::end_job(const char* line_end) {
  if (!is_open()) return;
  empty_lines(bottom_margin, line_end);
  report_code(records::code_end_of_job);
  report_code(records::code_end_of_page);
}

bool Printout::close() {
  if (!is_open()) return false;
  open_printout = nullptr;
  gathered().flush();
  const console::IoResult closed = console::close_file(report_file);
  if (!closed) show_failed_call(FailureKind::printout_not_written, closed);
  return closed.ok();
}

void report_print(const char* format, ...) {
  if (!report_file) return;
  // A report line is formatted on the stack and written in one piece.
  char line[1024];
  std::va_list args;
  va_start(args, format);
  std::va_list copy;
  va_copy(copy, args);
  const int n = console::format_text(line, sizeof line, format, copy);
  va_end(copy);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof line) {
    gathered().put(line, static_cast<std::size_t>(n));
  } else {
    gathered().flush();
    std::vfprintf(report_file, format, args);
  }
  va_end(args);
}

void report_write(std::string_view bytes) {
  if (report_file) put(bytes);
}

void report_code(int slot) { report_write(records::printer_code(ui::company_record, slot)); }

void report_spaces(int n) {
  if (report_file && n > 0) gathered().fill(' ', static_cast<std::size_t>(n));
}

void report_rule_characters(int n) {
  if (!report_file) return;
  const std::string_view rule_slot = records::printer_code(ui::company_record, records::code_rule_character);
  const char rule = rule_slot.empty() ? '\0' : rule_slot[0];
  if (n > 0) gathered().fill(rule, static_cast<std::size_t>(n));
}

void report_rule(int n) {
  if (!report_file) return;
  report_rule_characters(n);
  put(startup_profile().report_line_end);
}

console::IoResult end_open_printout_incomplete(const console::IoResult& failure) {
  if (!open_printout) return {};
  open_printout = nullptr;
  gathered().flush();
  return end_output_incomplete(report_file, failure);
}

}  // namespace app
