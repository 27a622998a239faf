/*
 * Asks for the operations password in a masked field and checks it against the company record.
 */
#include "app/operations_password.h"

#include <string_view>

#include "records/text_slot.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"

namespace app {

PasswordAnswer ask_operations_password(int x, int y, const char* mask) {
  ui::wipe_edit_buffer();
  PasswordAnswer answer;
  answer.key = ui::edit_secret_field(ui::EditStart::recall_on_enter, x, y, mask);
  // Esc never counts as a match, whatever the buffer holds.
  answer.matches = answer.key != ui::key::esc &&
                   std::string_view(ui::edit_buffer) == records::slot_text(ui::company_record.operations_password);
  ui::wipe_edit_buffer();
  return answer;
}

}  // namespace app
