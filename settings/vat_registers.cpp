// The VAT registers: which registers the VAT journal keeps and how entries
// are assigned to them (the vat_options bits and the register class
// digits), together with the print note that heads every printed page.
#include <cstdint>
#include <cstring>

#include "console/screen.h"
#include "records/text_slot.h"
#include "settings/bit_list.h"
#include "settings/editor_support.h"
#include "settings/register_editors.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace settings {
namespace {

constexpr int kLeft = 20, kTop = 6, kRight = 55, kBottom = 17;
constexpr int kBitColumn = 22, kFirstBitRow = 7, kBits = 5;
constexpr int kNoteDividerRow = 12, kNoteRow = 13, kClassesDividerRow = 14;
constexpr int kNoteColumn = 28;
constexpr const char* kNoteMask = "<<<<<<<<<<<<<<<<<<<";  // 19
constexpr int kFirstDigitRow = 15;
constexpr int kDigits = 8;

// Digit d (0 to 7) in editing order: the high and low nibbles of bytes 947
// and 948 on the first row, of bytes 949 and 950 on the second.
int digit_byte(int d) { return d / 2; }  // index into vat_register_classes
bool digit_is_high(int d) { return d % 2 == 0; }
int digit_column(int d) { return 23 + 8 * (d % 4); }
int digit_row(int d) { return kFirstDigitRow + d / 4; }

int digit_value(int d) {
  const std::uint8_t byte = ui::company_record.vat_register_classes[digit_byte(d)];
  return digit_is_high(d) ? byte >> 4 : byte & 0x0F;
}

void set_digit(int d, int value) {
  std::uint8_t& byte = ui::company_record.vat_register_classes[digit_byte(d)];
  byte = digit_is_high(d) ? static_cast<std::uint8_t>((byte & 0x0F) | (value << 4))
                          : static_cast<std::uint8_t>((byte & 0xF0) | value);
}

// " %-s " of a message line, centred between the box's columns.
void centred_title(int row, int line) {
  const char* text = ui::message(line);
  console::go_to(kLeft + (kRight - kLeft) / 2 - static_cast<int>(std::strlen(text)) / 2, row);
  console::print(" %-s ", text);
}

void show_note() {
  console::go_to(kNoteColumn, kNoteRow);
  console::print("%-20.20s", records::slot_string(ui::company_record.print_note).c_str());
}

void draw_registers(int attr) {
  const auto& record = ui::company_record;
  ui::status_line(line::bit_list_prompt);
  ui::draw_box(ui::box_shadow, kLeft, kTop, kRight, kBottom, attr, ui::message(line::vat_registers_title));
  console::set_attribute(attr);
  ui::draw_box(ui::box_rule, kLeft, kNoteDividerRow, kRight, kNoteDividerRow, attr, "");
  ui::draw_box(ui::box_rule, kLeft, kClassesDividerRow, kRight, kClassesDividerRow, attr, "");
  for (int i = 0; i < kBits; ++i) {
    console::go_to(kBitColumn, kFirstBitRow + i);
    console::print("[%c] %s", bit_mark(record.vat_options, i), ui::message(line::vat_registers_title + 1 + i));
  }
  centred_title(kNoteDividerRow, line::print_note);
  show_note();
  centred_title(kClassesDividerRow, line::vat_classes_divider);
  for (int d = 0; d < kDigits; ++d) {
    console::go_to(digit_column(d), digit_row(d));
    console::print("%dnnnn", digit_value(d));
  }
}

// Field 0 is the print note, fields 1 to 8 the class digits.
FieldEnd edit_field_of_registers(int field, int attr) {
  if (field == 0) {
    ui::status_line(line::print_note);
    console::set_attribute(attr);
    ui::set_edit_buffer(records::slot_string(ui::company_record.print_note).c_str());
    const FieldEnd end = field_end(ui::edit_field(ui::EditStart::recall_on_enter, kNoteColumn, kNoteRow, kNoteMask));
    if (end != FieldEnd::accepted) return end;
    if (ui::edit_buffer[0] != '\0') store_text(ui::company_record.print_note, ui::edit_buffer);
    console::set_attribute(attr);
    show_note();
    return end;
  }
  const int d = field - 1;
  ui::status_line(digit_byte(d) % 2 == 0 ? line::register_0_class_prompt : line::register_1_class_prompt);
  int typed = 0;
  const FieldEnd end = edit_number(digit_column(d), digit_row(d), attr, "#", digit_value(d), typed);
  if (end != FieldEnd::accepted) return end;
  set_digit(d, typed);
  console::set_attribute(attr);
  console::go_to(digit_column(d), digit_row(d));
  console::print("%1d", typed);
  return end;
}

}  // namespace

void edit_print_options() {
  const int attr = ui::colour(970);
  for (;;) {
    draw_registers(attr);
    const auto bits = edit_bit_list(ui::company_record.vat_options, kBits, kFirstBitRow, attr);
    if (!bits) return;
    ui::company_record.vat_options = *bits;
    const SequenceEnd end = run_fields(1 + kDigits, [&](int field) { return edit_field_of_registers(field, attr); });
    if (end == SequenceEnd::backed_out) continue;  // from the print note back to the bits
    if (end == SequenceEnd::completed) write_company_record();
    return;
  }
}

}  // namespace settings
