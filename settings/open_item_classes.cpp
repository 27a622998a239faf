// The open-item classes: four pairs of a debit-side and a credit-side
// account class digit, for which journal entry opens the open-item
// matching.
#include <cstdint>

#include "console/screen.h"
#include "settings/company_data_editors.h"
#include "settings/editor_support.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/globals.h"
#include "ui/messages.h"

namespace settings {
namespace {

constexpr int kLeft = 2, kTop = 20, kRight = 29, kBottom = 22;
constexpr int kRow = 21;

// Maps digit index 0..7 to pairs[i / 2][i % 2], so even indexes are debit digits and odd ones
// credit digits. For example, i = 5 is the credit side of pair 2.
std::uint8_t& digit(int i) { return ui::company_record.open_item_classes.pairs[i / 2][i % 2]; }

// Three columns per digit: i = 0 is at column 5 and i = 7 at column 26, inside the box's right
// edge at 29.
int digit_column(int i) { return 5 + 3 * i; }

void show_digit(int i) {
  console::go_to(digit_column(i), kRow);
  console::print("%-1d", digit(i));
}

}  // namespace

int edit_digit_settings(int title_line) {
  const int attr = ui::colour(974);
  ui::status_line(line::open_items_prompt);
  draw_item_box(title_line, kLeft, kTop, kRight, kBottom, attr);
  for (int i = 0; i < 8; ++i) show_digit(i);

  const SequenceEnd end = run_fields(8, [&](int i) {
    // The prompt number is the digit index itself, 0 to 7, not the pair number.
    numbered_prompt(i % 2 == 0 ? line::open_item_debit : line::open_item_credit, i);
    int typed = 0;
    const FieldEnd field = edit_number(digit_column(i), kRow, attr, "#", digit(i), typed);
    if (field != FieldEnd::accepted) return field;
    // Each accepted digit goes into ui::company_record at once. If the sequence is left later,
    // digits accepted before it stay changed in memory without being written.
    digit(i) = static_cast<std::uint8_t>(typed);
    console::set_attribute(attr);
    show_digit(i);
    return field;
  });
  // The record is written only when all eight fields were accepted.
  if (end == SequenceEnd::completed) write_company_record();
  return 0;
}

}  // namespace settings
