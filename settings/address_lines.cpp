// The five address lines of the company.
#include <string>

#include "console/screen.h"
#include "records/text_slot.h"
#include "settings/company_data_editors.h"
#include "settings/editor_support.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/header.h"
#include "ui/messages.h"

namespace settings {
namespace {

constexpr int kLeft = 2, kTop = 6, kRight = 36, kBottom = 12;
constexpr int kShownColumn = 3, kFieldColumn = 4;
constexpr const char* kMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31

// Line n (1 to 5) on its row.
void show_line(int n) {
  console::set_attribute(ui::colour(970));
  console::go_to(kShownColumn, kTop + n);
  console::print(" %-31s ", records::slot_string(ui::company_record.address_lines[n - 1]).c_str());
}

}  // namespace

int edit_address_lines(int title_line) {
  const int attr = ui::colour(970);
  draw_item_box(title_line, kLeft, kTop, kRight, kBottom, attr);
  for (int n = 1; n <= 5; ++n) show_line(n);

  // Each of the five fields gets index i from 0 to 4, and line n = i + 1 is both the prompt's
  // offset and the row under the box's top.
  const SequenceEnd end = run_fields(5, [&](int i) {
    const int n = i + 1;
    ui::status_line(line::address_prompt_first + i);
    console::set_attribute(attr);
    ui::set_edit_buffer(records::slot_string(ui::company_record.address_lines[i]).c_str());
    const FieldEnd field = field_end(ui::edit_field(ui::EditStart::from_buffer, kFieldColumn, kTop + n, kMask));
    if (field != FieldEnd::accepted) return field;
    // An empty text leaves the stored line as it was, and show_line then prints the old text over
    // the emptied field.
    if (ui::edit_buffer[0] != '\0') store_text(ui::company_record.address_lines[i], ui::edit_buffer);
    show_line(n);
    return field;
  });
  // The record is written, and the header drawn again, only when all five fields end accepted;
  // backing out leaves the accepted lines in memory only.
  if (end == SequenceEnd::completed) {
    write_company_record();
    ui::draw_header();
  }
  return 0;
}

}  // namespace settings
