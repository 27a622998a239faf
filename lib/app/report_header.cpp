#include "app/report_header.h"

#include <cstdio>

#include "app/report.h"
#include "records/text_slot.h"
#include "ui/globals.h"

namespace app {

std::string company_address_line(int n) {
  if (n < 1 || n > 5) return {};
  return records::slot_string(ui::company_record.address_lines[n - 1]);
}

void report_address_with_note(const ReportFrame& frame, int n, const char* label, std::string_view value,
                              int value_width, const char* line_end) {
  report_margin(frame);
  app::report_print("%-40s ", company_address_line(n).c_str());
  if (!value.empty()) {
    const std::string text(value);
    app::report_print("%-31s : %*s", label, value_width, text.c_str());
  }
  std::fputs(line_end, ui::report_file);
}

}  // namespace app
