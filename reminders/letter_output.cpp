#include "reminders/letter_output.h"

#include <cstdarg>
#include <cstdio>

#include "app/report.h"
#include "records/company_record.h"
#include "ui/globals.h"

namespace plomet {

void letter_print(const char* format, ...) {
  if (!ui::report_file) return;
  std::va_list args;
  va_start(args, format);
  std::vfprintf(ui::report_file, format, args);
  va_end(args);
}

void letter_blanks(int n) {
  if (ui::report_file) app::report_spaces(n);
}

void letter_rows(int n) {
  for (int i = 0; i < n; ++i) letter_print("\n");
}

void letter_code(int slot) { app::report_code(slot); }

void separator_row() {
  if (records::letter_option(ui::company_record, records::letter_ruled_lines)) {
    if (ui::report_file) app::report_rule(80);
  } else {
    letter_print("\n");
  }
}

}  // namespace plomet
