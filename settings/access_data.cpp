// The access data: the login password, asked for first and changed only by
// whoever types the present one, the access text, the note line and the
// operations password. Passwords are typed in the secret field, so neither
// a typed nor a stored password ever shows on the screen.
#include <cstring>

#include "console/screen.h"
#include "records/text_slot.h"
#include "settings/company_data_editors.h"
#include "settings/editor_support.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace settings {
namespace {

constexpr int kLeft = 20, kTop = 13, kRight = 60, kBottom = 18;
constexpr int kFieldColumn = 25;
constexpr int kPasswordRow = 14, kAccessTextRow = 15, kNoteRow = 16, kOperationsRow = 17;
constexpr const char* kMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31
constexpr int kFieldWidth = 31;

enum class [[nodiscard]] Answer { given, left };

void blank_field(int row) {
  console::go_to(kFieldColumn, row);
  ui::put_spaces(kFieldWidth);
}

// A password typed into an empty secret field; asked again while empty.
Answer ask_password(int prompt, int row, int attr) {
  for (;;) {
    ui::status_line(prompt);
    console::set_attribute(attr);
    ui::set_edit_buffer("");
    if (ui::edit_secret_field(ui::EditStart::recall_on_enter, kFieldColumn, row, kMask) == ui::key::esc) return Answer::left;
    if (ui::edit_buffer[0] != '\0') return Answer::given;
  }
}

// A text edited from its present value; asked again while empty.
Answer ask_text(int prompt, int row, int attr, const char* present) {
  for (;;) {
    ui::status_line(prompt);
    console::set_attribute(attr);
    ui::set_edit_buffer(present);
    if (ui::edit_field(ui::EditStart::from_buffer, kFieldColumn, row, kMask) == ui::key::esc) return Answer::left;
    if (ui::edit_buffer[0] != '\0') return Answer::given;
  }
}

}  // namespace

int edit_access_data(int title_line) {
  auto& record = ui::company_record;
  const int attr = ui::colour(974);
  draw_item_box(title_line, kLeft, kTop, kRight, kBottom, attr & 0x7F);

  // The present login password: Esc, Up or Left leaves, and so does any
  // text that is not exactly the password, without a word.
  ui::status_line(line::old_login_password_prompt);
  console::set_attribute(attr);
  ui::set_edit_buffer("");
  if (field_end(ui::edit_secret_field(ui::EditStart::recall_on_enter, kFieldColumn, kPasswordRow, kMask)) != FieldEnd::accepted) return 0;
  if (records::slot_text(record.login_password) != ui::edit_buffer) return 0;

  if (ask_password(line::new_login_password_prompt, kPasswordRow, attr) == Answer::left) return 0;
  store_text(record.login_password, ui::edit_buffer);
  blank_field(kPasswordRow);

  if (ask_text(line::access_text_prompt, kAccessTextRow, attr, records::slot_string(record.access_text).c_str()) ==
      Answer::left)
    return 0;
  store_text(record.access_text, ui::edit_buffer);
  blank_field(kAccessTextRow);

  if (ask_text(line::note_line_prompt, kNoteRow, attr, records::slot_string(record.note_line).c_str()) == Answer::left)
    return 0;
  store_text(record.note_line, ui::edit_buffer);
  blank_field(kNoteRow);

  if (ask_password(line::operations_password_prompt, kOperationsRow, attr) == Answer::left) return 0;
  store_text(record.operations_password, ui::edit_buffer);
  blank_field(kOperationsRow);

  ui::status_line(-1);
  write_company_record();
  return 0;
}

}  // namespace settings
