// The printer profile tables: two rows of eight bytes (margin, width, page
// length, printed lines, flags, code set and two unread bytes) and the
// choice of the active row, which every program prints with.
#include <cstdint>

#include "console/screen.h"
#include "records/company_record.h"
#include "settings/editor_support.h"
#include "settings/printer_settings.h"
#include "settings/row_choice.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/header.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace settings {
namespace {

constexpr int kLeft = 2, kTop = 19, kRight = 36, kBottom = 22;
constexpr int kFirstRow = 20;

// Four columns per byte: byte 0 is at column 5 and byte 7 at column 33, inside the box edge at 36.
int byte_column(int b) { return 5 + 4 * b; }

std::uint8_t& profile_byte(records::PrinterProfile& profile, int b) {
  // Treats the profile as a plain run of bytes, so index b (0 to 7) is the b-th byte of the
  // record's layout.
  return reinterpret_cast<std::uint8_t*>(&profile)[b];
}

void show_byte(records::PrinterProfile& profile, int row, int b) {
  console::go_to(byte_column(b), kFirstRow + row);
  console::print("%-3d", profile_byte(profile, b));
}

int edit_profile_table(records::PrinterProfile (&table)[2]) {
  auto& record = ui::company_record;
  const int attr = ui::colour(972);
  ui::draw_box(ui::box_shadow, kLeft, kTop, kRight, kBottom, attr, ui::message(line::printer_profiles_title));
  // Both tables share record.active_profile, so the highlighted label is the same whichever table
  // is edited.
  draw_row_labels(record.active_profile, attr);
  console::set_attribute(attr);
  for (int r = 0; r < 2; ++r)
    for (int b = 0; b < 8; ++b) show_byte(table[r], r, b);

  ui::status_line(line::profile_row_prompt);
  const RowChoice choice = choose_row(record.active_profile, attr);
  // choose_row ends only on 13 or 79. On 79 the row choice, which choose_row has already stored in
  // active_profile, is written, and the header is redrawn without editing any byte.
  if (choice.end_code != 13) {
    write_company_record();
    ui::draw_header();
    return 0;
  }
  // On Enter, only the eight bytes of the chosen row are edited.
  records::PrinterProfile& profile = table[choice.row];
  const SequenceEnd end = run_fields(8, [&](int b) {
    ui::status_line(line::profile_byte_prompt_first + b);
    int typed = 0;
    const FieldEnd field =
        edit_number(byte_column(b), kFirstRow + choice.row, attr, "###", profile_byte(profile, b), typed);
    if (field != FieldEnd::accepted) return field;
    // The "###" mask allows up to 999, and only the low byte is kept. For example, typing 300
    // stores 300 & 0xFF = 44.
    profile_byte(profile, b) = static_cast<std::uint8_t>(typed & 0xFF);
    console::set_attribute(attr);
    show_byte(profile, choice.row, b);
    return field;
  });
  // When the byte sequence is left or backed out of, nothing is written. Any active_profile change
  // and bytes already accepted stay in memory only.
  if (end == SequenceEnd::completed) {
    write_company_record();
    ui::draw_header();
  }
  return 0;
}

}  // namespace

int edit_printer_profiles() { return edit_profile_table(ui::company_record.printer_profiles); }

int edit_second_printer_table() { return edit_profile_table(ui::company_record.second_profiles); }

}  // namespace settings
