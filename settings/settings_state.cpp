/*
 * Keeps the program's one SettingsState as a function-local static and writes the company record
 * as record 0 of its file. A failed write is reported through show_failed_call.
 */
#include "settings/settings_state.h"

#include "app/failed_call.h"
#include "records/record_file.h"
#include "settings/dazezid_lines.h"
#include "ui/globals.h"

namespace settings {

SettingsState& state() {
  static SettingsState settings_state;
  return settings_state;
}

void write_company_record() { report_write(records::write_record(state().files.company, ui::company_record, 0)); }

void report_write(const console::IoResult& written) {
  if (!written) app::show_failed_call(line::record_not_written, written);
}

}  // namespace settings
