#include "journal/form_popups.h"

#include <cstdlib>

#include "app/amount_limit.h"
#include "app/amounts.h"
#include "console/screen.h"
#include "journal/frame.h"
#include "journal/vosk_lines.h"
#include "ui/saved_area.h"
#include "journal/vosk_state.h"
#include "records/booked_amount.h"
#include "records/text_slot.h"
#include "records/vat_table.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/pick_list.h"

namespace journal {
namespace {

constexpr const char* kVatMask = "##############.##";
constexpr int kVatFieldWidth = 17;

// F9 in the VAT pop-up: the VAT amount typed at (32, 12). Returns Esc, Up
// or Left when the field was left with one of them, else 0; a non-empty
// text that can be booked becomes the entry's VAT amount, one that cannot
// is refused and the field asked again.
int edit_vat_amount(int attr) {
  records::JournalRecord& entry = vosk.current_entry;
  for (;;) {
    show_status_text(line::vat);
    console::set_attribute(attr);
    ui::format_edit_buffer("%.2lf", entry.vat_amount);
    const int ending = ui::edit_field(ui::EditStart::recall_on_enter, 32, 12, kVatMask);
    if (ending == ui::key::esc || ending == ui::key::up || ending == ui::key::left) return ending;
    if (ui::edit_buffer[0] == '\0') return 0;
    const double typed = std::strtod(ui::edit_buffer, nullptr);
    if (app::refuse_unbookable_amount(typed, line::amount_too_large)) continue;
    entry.vat_amount = typed;
    return 0;
  }
}

}  // namespace

int pick_stored_amount() {
  ui::SavedArea area(30, 7, 77, 15);
  vosk.stored_amounts[stored_form_amount] = vosk.current_entry.amount;
  const int chosen = ui::pick_list_from_lines(ui::box_shadow, 30, 7, ui::colour(970), 6,
                                              vosk.last_amount_pick + 1, line::stored_amounts_title);
  area.restore();
  const int slot = chosen >= 1 ? chosen - 1 : 0;
  vosk.last_amount_pick = slot;
  return slot;
}

int compute_vat() {
  records::JournalRecord& entry = vosk.current_entry;
  ui::SavedArea area(30, 10, 70, 15);
  const int attr = ui::colour(970);
  ui::draw_box(ui::box_shadow, 30, 10, 68, 13, attr, ui::message(line::vat));
  const double rate = records::vat_rate_of(vosk.files.vat_table, entry.vat_code);
  console::set_attribute(attr);
  console::go_to(32, 11);
  console::print("%s ", app::screen_plain_amount(rate, 10, 6).c_str());
  console::print("%-20.20s", std::string(records::vat_name_of(vosk.files.vat_table, entry.vat_code)).c_str());
  entry.vat_amount = records::vat_amount(entry.amount, rate);
  entry.vat_rate = rate;
  // The VAT of an amount of fourteen integer digits can have thirteen:
  // the VAT field takes as many digits as the amount field.
  console::go_to(32, 12);
  console::print("%s", app::screen_plain_amount(entry.vat_amount, kVatFieldWidth).c_str());

  // A VAT amount that cannot be booked (typed, or worked out at a high
  // rate) is refused: a typed one is asked again, a worked-out one waits
  // for F9 or for the pop-up to be left.
  int result = 0;
  for (;;) {
    const int key = ui::read_key();
    if (key == ui::key::esc || key == ui::key::up || key == ui::key::left) {
      result = key;
      break;
    }
    if (key == ui::key::f(9)) result = edit_vat_amount(attr);
    if (result != 0) break;
    if (!app::refuse_unbookable_amount(entry.vat_amount, line::amount_too_large)) break;
  }
  vosk.stored_amounts[stored_net_amount] = records::whole_cents(entry.amount - entry.vat_amount);
  vosk.stored_amounts[stored_last_vat] = entry.vat_amount;
  vosk.stored_amounts[stored_vat_sum] = records::whole_cents(vosk.stored_amounts[stored_vat_sum] + entry.vat_amount);
  area.restore();
  return result;
}

}  // namespace journal
