// The company's language code: the extension of the text files of every
// program started afterwards. A code is taken only when its check file
// "SETUP." + code is installed in the current directory.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/file_streams.h"
#include "console/screen.h"
#include "records/text_slot.h"
#include "settings/company_data_editors.h"
#include "settings/editor_support.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace settings {
namespace {

constexpr int kLeft = 40, kTop = 20, kRight = 76, kBottom = 22;
constexpr int kFieldColumn = 56, kFieldRow = 21;

// The programs take a language of one to three letters or digits (it is
// also their third argument), so no other code may name a text file.
bool is_language_code(const char* code) {
  const std::size_t length = std::strlen(code);
  if (length < 1 || length > 3) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (!std::isalnum(static_cast<unsigned char>(code[i]))) return false;
  return true;
}

}  // namespace

bool language_is_installed(const char* code) {
  if (!is_language_code(code)) return false;
  std::FILE* check = nullptr;
  if (!console::open_file(std::string("SETUP.") + code, "r", check)) return false;
  return console::close_file(check).ok();
}

int edit_language(int title_line) {
  const int attr = ui::colour(970);
  ui::status_line(line::language_prompt);
  draw_item_box(title_line, kLeft, kTop, kRight, kBottom, attr);
  console::go_to(kFieldColumn, kFieldRow);
  console::print("%-3s", records::slot_string(ui::company_record.language_code).c_str());

  std::string preset = records::slot_string(ui::company_record.language_code);
  for (;;) {
    console::set_attribute(attr);
    ui::set_edit_buffer(preset.c_str());
    if (field_end(ui::edit_field(ui::EditStart::recall_on_enter, kFieldColumn, kFieldRow, "<<<")) != FieldEnd::accepted) return 0;
    const std::string typed = ui::edit_buffer;
    if (language_is_installed(typed.c_str())) {
      store_text(ui::company_record.language_code, typed.c_str());
      write_company_record();
      return 0;
    }
    ui::show_message((std::string(ui::message(line::language_missing)) + " " + typed).c_str());
    preset = typed;
  }
}

}  // namespace settings
