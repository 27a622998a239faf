// The currency table: twelve codes with their rates, entry 0 the home
// currency. The rows are the shared currency editor's; this program writes
// the record only when the last rate has been accepted.
#include "app/currency_editor.h"
#include "settings/register_editors.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/messages.h"

namespace settings {

int edit_currencies(int title_line) {
  const app::CurrencyEditorText text{title_line, line::currency_code_prompt, line::currency_rate_prompt,
                                     line::record_not_written};
  if (app::edit_currency_rows(text, ui::status_line)) write_company_record();
  return 0;
}

}  // namespace settings
