// The two option bytes edited bit by bit: the options of the journal entry
// form and those of the reminder letters.
#include <cstdint>

#include "console/screen.h"
#include "settings/bit_list.h"
#include "settings/company_data_editors.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace settings {
namespace {

constexpr int kLeft = 20, kRight = 55;
constexpr int kTextColumn = 22;

struct OptionByte {
  std::uint8_t& byte;
  int top;          // box top; the bits stand on rows top + 1 to top + 8
  int title_line;
  int first_label;  // labels of bits 0 to 7
  bool shows_mask;  // the bit's mask in hexadecimal before its label
};

void edit_option_byte(const OptionByte& o) {
  const int attr = ui::colour(970);
  ui::status_line(line::bit_list_prompt);
  ui::draw_box(ui::box_shadow, kLeft, o.top, kRight, o.top + 9, attr, ui::message(o.title_line));
  const int first_row = o.top + 1;
  console::set_attribute(attr);
  for (int i = 0; i < 8; ++i) {
    console::go_to(kTextColumn, first_row + i);
    if (o.shows_mask) {
      console::print("[%c] %2x %s", bit_mark(o.byte, i), int_power(2, i), ui::message(o.first_label + i));
    } else {
      console::print("[%c] %s", bit_mark(o.byte, i), ui::message(o.first_label + i));
    }
  }
  if (const auto edited = edit_bit_list(o.byte, 8, first_row, attr)) {
    o.byte = *edited;
    write_company_record();
  }
}

}  // namespace

int int_power(int base, int exponent) {
  int result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

void edit_general_options() {
  edit_option_byte({ui::company_record.entry_options, 6, line::entry_options_title, line::entry_options_title + 1, true});
}

void edit_extra_options() {
  edit_option_byte(
      {ui::company_record.letter_options, 9, line::letter_options_title, line::letter_options_title + 1, false});
}

}  // namespace settings
