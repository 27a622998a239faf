#include "settings/settings_state.h"

#include "records/record_file.h"
#include "settings/settings_lines.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace settings {

SettingsState& state() {
  static SettingsState settings_state;
  return settings_state;
}

bool write_company_record() { return report_write(records::write_record(state().files.company, ui::company_record, 0)); }

bool report_write(const console::IoResult& written) {
  if (written) return true;
  ui::show_message(ui::message(line::record_not_written));
  return false;
}

}  // namespace settings
