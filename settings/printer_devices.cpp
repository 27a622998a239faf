// The two printer device or file names.
#include "console/screen.h"
#include "records/text_slot.h"
#include "settings/editor_support.h"
#include "settings/printer_settings.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace settings {
namespace {

constexpr int kLeft = 2, kTop = 13, kRight = 36, kBottom = 16;
constexpr int kFieldColumn = 4;
// The 31-character mask matches what store_text keeps of a 32-byte device slot.
constexpr const char* kMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31

// Index 0 selects printer_device_1 and any other index selects printer_device_2.
char (&device(int i))[32] { return i == 0 ? ui::company_record.printer_device_1 : ui::company_record.printer_device_2; }

}  // namespace

void edit_printer_devices() {
  const int attr = ui::colour(971);
  ui::draw_box(ui::box_shadow, kLeft, kTop, kRight, kBottom, attr, ui::message(line::printer_devices_title));
  const SequenceEnd end = run_fields(2, [&](int i) {
    const int row = kTop + 1 + i;
    ui::status_line(line::device_prompt_first + i);
    console::set_attribute(attr);
    ui::set_edit_buffer(records::slot_string(device(i)).c_str());
    // The buffer starts from the stored name, so accepting it unchanged keeps the name.
    const FieldEnd field = field_end(ui::edit_field(ui::EditStart::from_buffer, kFieldColumn, row, kMask));
    if (field != FieldEnd::accepted) return field;
    // An empty name reopens the same field, so a device name can never be stored empty.
    if (ui::edit_buffer[0] == '\0') return FieldEnd::again;
    store_text(device(i), ui::edit_buffer);
    console::set_attribute(attr);
    console::go_to(kFieldColumn, row);
    // The trailing space and the 31-character width overwrite what the edit field left on the row.
    console::print("%-31s ", records::slot_string(device(i)).c_str());
    return field;
  });
  // Names accepted before a leave stay changed in ui::company_record but are written only after
  // both fields are accepted.
  if (end == SequenceEnd::completed) write_company_record();
}

}  // namespace settings
