#include "accounts/frame.h"
#include "accounts/table_editors.h"
#include "accounts/voridi_lines.h"
#include "accounts/voridi_state.h"
#include "app/currency_editor.h"
#include "ui/messages.h"

namespace voridi {

// The currency editor of the suite with this program's title, code and
// rate prompts; a company record that cannot be written is reported with the
// program's write-failure line.
int edit_currency_table() {
  static const app::CurrencyEditorText text{line::currencies_title, line::currency_code_prompt,
                                            line::currency_rate_prompt, voridi::line::company_not_written};
  return app::edit_currency_table(voridi.files.company, text, ui::status_line);
}

}  // namespace voridi
