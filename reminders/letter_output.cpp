/*
 * Small writers for the letter printout: blanks and empty rows by count, and a separator row whose
 * form depends on the company's letter option.
 */
#include "reminders/letter_output.h"

#include "app/printout.h"
#include "records/company_record.h"
#include "ui/globals.h"

namespace plomet {

void letter_blanks(int n) { app::report_spaces(n); }

void letter_rows(int n) {
  for (int i = 0; i < n; ++i) app::report_print("\n");
}

void separator_row() {
  if (records::letter_option(ui::company_record, records::letter_ruled_lines)) {
    app::report_rule(80);
  } else {
    app::report_print("\n");
  }
}

}  // namespace plomet
