#include "menu/note_line.h"

#include <string>

#include "app/failed_call.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "menu/menu_items.h"
#include "menu/taviro_lines.h"
#include "records/company_files.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace taviro {
namespace {

// As many characters as the slot holds and the company settings' note
// field takes, so that a note typed there is offered whole here.
constexpr const char* kNoteMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31 characters

// The edit; true when the note is to be shown afterwards. A record that
// cannot be read is said, and the note stays as it was.
bool edit_in_file(console::RecordFile& file) {
  records::CompanyRecord read{};
  if (console::IoResult got = records::read_record(file, read, 0); !got) {
    app::show_failed_call(line::company_record_unreadable, got);
    return true;
  }
  auto& record = ui::company_record;
  record = read;
  ui::status_line(line::note_prompt);
  ui::set_edit_buffer(records::slot_string(record.note_line).c_str());
  console::set_attribute(ui::colour(977));
  const int key = ui::edit_field(ui::EditStart::recall_on_enter, 25, 21, kNoteMask);
  if (key == ui::key::esc) return false;
  console::set_attribute(ui::colour(978));
  console::go_to(24, 21);
  ui::put_spaces(40);
  if (key == ui::key::up || key == ui::key::left) return false;
  // The field is as wide as the slot's text, so a typed note always fits;
  // only a slot that lost its NUL offers a longer text, and it then stays
  // as it was.
  static_cast<void>(records::set_slot_text(record.note_line, ui::edit_buffer));
  if (console::IoResult written = records::write_record(file, record, 0); !written)
    app::show_failed_call(line::company_record_not_written, written);
  return true;
}

}  // namespace

void show_note_line() {
  const std::string note = records::slot_string(ui::company_record.note_line);
  if (note.empty()) return;
  console::set_attribute(ui::colour(979));
  print_centred(kFootCentre, 21, " " + note + " ");
}

void edit_note_line() {
  const auto path = records::company_file_path(ui::path_prefix.data(), ui::company_number.data());
  console::RecordFile file;
  const bool show = !path || !file.open(*path, "rb+") || edit_in_file(file);
  if (file.is_open()) {
    if (console::IoResult closed = file.close(); !closed) app::show_failed_call(line::company_record_not_written, closed);
  }
  ui::set_edit_buffer("");
  if (show) show_note_line();
}

}  // namespace taviro
