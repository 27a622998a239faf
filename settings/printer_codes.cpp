// The printer control strings: twenty 8-byte slots per code set, edited in
// pairs (the on string and the off string of one effect) as hexadecimal
// bytes.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/screen.h"
#include "settings/editor_support.h"
#include "settings/printer_settings.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/text_cut.h"

namespace settings {
namespace {

constexpr int kLeft = 40, kTop = 6, kRight = 76, kBottom = 18;
constexpr int kPairColumn = 41, kOnColumn = 43, kOffColumn = 60;
constexpr int kFirstPairRow = 8;
constexpr int kPairs = 10;
// Two hexadecimal characters per byte, so a slot holds at most kTextLength typed characters. The
// 16-character mask matches that.
constexpr int kTextLength = 2 * records::kPrinterCodeSize;
constexpr const char* kMask = "<<<<<<<<<<<<<<<<";  // 16

// Returns 0 to 15 for a hexadecimal digit in either case, or -1 for any other character.
// store_code_text relies on the -1 to reject a text.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

void show_slot(int x, int y, const char (&slot)[records::kPrinterCodeSize]) {
  console::go_to(x, y);
  console::print("%-16s", code_slot_text(slot).c_str());
}

// Field 2p is the on string (slot 2p) of pair p, field 2p + 1 its off
// string (slot 2p + 1).
FieldEnd edit_code(records::PrinterCodeSet& set, int field, int attr) {
  // Example: field 7 is pair 3, drawn on row 11 in the off column 60, and it edits slot 7.
  const int pair = field / 2;
  const int row = kFirstPairRow + pair;
  const int column = field % 2 == 0 ? kOnColumn : kOffColumn;
  char(&slot)[records::kPrinterCodeSize] = set.slots[field];
  // The pair number is redrawn only when the on field of a pair is entered.
  if (field % 2 == 0) {
    console::set_attribute(attr);
    console::go_to(kPairColumn, row);
    console::print("%1d ", pair);
  }
  for (;;) {
    ui::set_edit_buffer(code_slot_text(slot).c_str());
    // Each of the 20 fields has its own status prompt, counted from code_prompt_first.
    ui::status_line(line::code_prompt_first + field);
    console::set_attribute(attr);
    const FieldEnd end = field_end(ui::edit_field(ui::EditStart::from_buffer, column, row, kMask));
    if (end != FieldEnd::accepted) return end;
    // An empty buffer leaves the slot as it was, so a code cannot be cleared from here. A text
    // that is not hexadecimal makes store_code_text return false, and the loop repeats.
    if (ui::edit_buffer[0] == '\0' || store_code_text(slot, ui::edit_buffer)) break;
    console::ring_bell();  // not a hexadecimal text: typed again
  }
  console::set_attribute(attr);
  show_slot(column, row, slot);
  return FieldEnd::accepted;
}

}  // namespace

std::string code_slot_text(const char (&slot)[records::kPrinterCodeSize]) {
  std::string text;
  char hex[3];
  for (char c : slot) {
    const auto byte = static_cast<unsigned char>(c);
    // Zero bytes are skipped, so the text joins the nonzero bytes in slot order. Each nonzero byte
    // gives exactly two characters.
    if (byte == 0) continue;
    std::snprintf(hex, sizeof hex, "%02x", byte);
    text += hex;
  }
  return text;
}

bool store_code_text(char (&slot)[records::kPrinterCodeSize], const char* text) {
  const int length = static_cast<int>(std::strlen(text));
  // Every character is checked before any byte is written, so a rejected text leaves the slot
  // unchanged.
  if (length > kTextLength) return false;
  for (int j = 0; j < length; ++j)
    if (hex_value(text[j]) < 0) return false;
  for (int j = 0; j < length; j += 2) {
    const int high = hex_value(text[j]);
    // A lone last digit reads as one digit; its byte is cleared again below.
    slot[j / 2] = static_cast<char>(j + 1 < length ? high * 16 + hex_value(text[j + 1]) : high);
  }
  // Starting from the text's length also clears the byte holding a lone last digit. Example: "1b2"
  // stores 0x1b and 2, then positions 3, 5, ..., 15 zero slots 1 to 7, leaving only 0x1b.
  for (int position = length; position < kTextLength; position += 2) slot[position / 2] = 0;
  return true;
}

int edit_printer_codes() {
  ui::status_line(line::code_set_prompt);
  ui::draw_box(ui::box_shadow, kLeft, kTop, kRight, kBottom, ui::colour(972), ui::message(line::printer_codes_title));
  console::set_attribute(ui::colour(971));
  console::go_to(kPairColumn, kTop + 1);
  console::print("no. %-15s ", ui::left_str(ui::message(line::code_column_on), 15));
  console::print("%-15s", ui::left_str(ui::message(line::code_column_off), 15));

  // The code set: whatever key ends the field, a set above 1 leaves.
  ui::set_edit_buffer("");
  // The key that ends this field is ignored; only the typed digit decides. An empty field counts
  // as set 0 through typed_number.
  ui::edit_field(ui::EditStart::recall_on_enter, 71, kBottom, "#");
  const int set_number = typed_number(ui::edit_buffer);
  // The one-digit mask allows 0 to 9. Any set other than 0 or 1 returns before anything is drawn
  // or changed.
  if (set_number < 0 || set_number > 1) return 0;
  console::go_to(70, kBottom);
  console::print("[%d]", set_number);
  records::PrinterCodeSet& set = ui::company_record.printer_codes[set_number];

  const int attr = ui::colour(972);
  console::set_attribute(attr);
  for (int p = 0; p < kPairs; ++p) {
    console::go_to(kPairColumn, kFirstPairRow + p);
    console::print("%1d ", p);
    show_slot(kOnColumn, kFirstPairRow + p, set.slots[2 * p]);
    show_slot(kOffColumn, kFirstPairRow + p, set.slots[2 * p + 1]);
  }
  // Fields run in slot order, on then off within each pair. Accepted codes are stored in the set
  // at once, but the record is written only when all 20 fields were accepted.
  const SequenceEnd end = run_fields(2 * kPairs, [&](int field) { return edit_code(set, field, attr); });
  if (end == SequenceEnd::completed) write_company_record();
  return 0;
}

}  // namespace settings
