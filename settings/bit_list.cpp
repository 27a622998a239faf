/*
 * Edits the low bits of a byte as a column of marks, one row per bit, working on a copy that is
 * handed back only on Enter. bit_mark tests bit i with the mask int_power(2, i), and edit_bit_list
 * flips that same mask on Space: for example, a working copy of 0x05 with bit 1 flipped becomes
 * 0x07.
 */
#include "settings/bit_list.h"

#include "console/screen.h"
#include "settings/company_data_editors.h"
#include "ui/keys.h"

namespace settings {
namespace {

constexpr int kMarkColumn = 23;

}  // namespace

char bit_mark(std::uint8_t byte, int bit) { return (byte & int_power(2, bit)) != 0 ? 'X' : ' '; }

std::optional<std::uint8_t> edit_bit_list(std::uint8_t byte, int count, int first_row, int attr) {
  std::uint8_t working = byte;
  int i = 0;
  for (;;) {
    console::set_attribute(attr);
    console::go_to(kMarkColumn, first_row + i);
    console::put_char(bit_mark(working, i));
    console::go_to(kMarkColumn, first_row + i);
    const int k = ui::read_key();
    if (k == ui::key::space) {
      working = static_cast<std::uint8_t>(working ^ int_power(2, i));
    } else if (k == ui::key::up) {
      // Up from the first bit wraps to bit count - 1, and Down from the last bit wraps to bit 0.
      i = i == 0 ? count - 1 : i - 1;
    } else if (k == ui::key::down) {
      i = i == count - 1 ? 0 : i + 1;
    } else if (k == ui::key::enter) {
      return working;
    } else if (k == ui::key::esc) {
      return std::nullopt;
    }
  }
}

}  // namespace settings
