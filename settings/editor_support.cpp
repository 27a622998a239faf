/*
 * Provides the steps that the settings editors share. field_end turns the key that ended a field
 * into a FieldEnd, and run_fields walks a form by calling one field callback per index until the
 * fields are done, left or backed out of. edit_number and store_text move values between the
 * shared edit buffer and the company record.
 */
#include "settings/editor_support.h"

#include <cstdlib>
#include <string_view>

#include "console/screen.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace settings {

FieldEnd field_end(int key) {
  if (key == ui::key::esc) return FieldEnd::leave;
  if (key == ui::key::up || key == ui::key::left) return FieldEnd::back;
  return FieldEnd::accepted;
}

// The index moves up on accepted, down on back and stays on again, so a field can be retried any
// number of times. With first >= count, no field runs and the result is completed.
SequenceEnd run_fields(int count, const std::function<FieldEnd(int)>& field, int first) {
  int i = first;
  while (i < count) {
    switch (field(i)) {
      case FieldEnd::accepted:
        ++i;
        break;
      case FieldEnd::back:
        // Back from field 0 ends the run instead of wrapping, which lets a caller return to an
        // earlier part of its screen.
        if (i == 0) return SequenceEnd::backed_out;
        --i;
        break;
      case FieldEnd::again:
        break;
      case FieldEnd::leave:
        return SequenceEnd::left;
    }
  }
  return SequenceEnd::completed;
}

void draw_item_box(int title_line, int left, int top, int right, int bottom, int attr) {
  ui::draw_box(ui::box_shadow, left, top, right, bottom, attr, ui::message(title_line));
}

void numbered_prompt(int line, int number) {
  // Passing -1 clears the status line before the numbered prompt is drawn over it.
  ui::status_line(-1);
  console::go_to(1, 25);
  console::set_attribute(ui::colour(1022));
  console::print("%s no.%d", ui::message(line), number);
}

int typed_number(const char* text) { return std::atoi(text); }

FieldEnd edit_number(int x, int y, int attr, const char* mask, int value, int& typed) {
  console::set_attribute(attr);
  ui::format_edit_buffer("%d", value);
  const FieldEnd end = field_end(ui::edit_field(ui::EditStart::recall_on_enter, x, y, mask));
  // The number is converted only on accepted, so for any other ending the caller's `typed` keeps
  // its old value. An empty accepted field gives 0 through atoi.
  if (end == FieldEnd::accepted) typed = typed_number(ui::edit_buffer);
  return end;
}

void store_text(char* slot, std::size_t size, const char* text) {
  std::string_view typed(text);
  // Example: for a 32-byte slot, a 40-character text keeps its first 31 characters, leaving room
  // for the terminator.
  if (typed.size() > size - 1) typed = typed.substr(0, size - 1);
  static_cast<void>(records::set_slot_text(slot, size, typed));  // cut to fit above
}

}  // namespace settings
