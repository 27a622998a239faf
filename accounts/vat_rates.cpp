// The VAT-rate editor of the account form: rates and names of the ten VAT
// codes in the program's copy of the VAT table. The accounts of the
// automatic VAT line are carried unchanged.
#include <cstdlib>
#include <string_view>

#include "accounts/frame.h"
#include "accounts/table_editors.h"
#include "accounts/voridi_lines.h"
#include "accounts/voridi_state.h"
#include "app/amounts.h"
#include "app/vat_table_save.h"
#include "records/company_files.h"
#include "records/text_slot.h"
#include "records/vat_table.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/saved_area.h"
#include "ui/screen_primitives.h"

namespace voridi {

namespace {

constexpr const char* kNameMask = "<<<<<<<<<<<<<<<<<<";  // 18

// A rate too wide for its ten columns (one made by an older version)
// fills them with '*'.
void show_rate(int code, int attr) {
  ui::print_at(42, 7 + code, attr, " %1d: %s ", code,
               app::screen_plain_amount(voridi.files.vat_table.vat_rates[code], 10, 6).c_str());
}

void show_name(int code, int attr, const char* format) {
  const std::string_view name = records::slot_text(voridi.files.vat_table.vat_names[code]);
  ui::print_at(57, 7 + code, attr, format, std::string(name).c_str());
}

// The whole table to its file, through a temporary file renamed into place.
void write_vat_rates() {
  app::save_company_vat_table(voridi.files.vat_table, voridi::line::vat_table_not_saved,
                              voridi::line::written_not_on_disk);
}

}  // namespace

int edit_vat_rates() {
  records::VatTable& table = voridi.files.vat_table;
  ui::status_line(line::vat_rates_prompt);
  const ui::SavedArea saved(40, 6, 78, 19);
  const int attr = ui::colour(970);
  const int inverse = ~attr & 0x7F;
  ui::draw_box(ui::box_shadow, 40, 6, 76, 17, attr, ui::message(line::company_data_title));
  for (int code = 0; code < records::kVatCodeCount; ++code) {
    show_rate(code, attr);
    show_name(code, attr, "%-18.18s");
  }
  int changes = 0;
  int row = 0;
  for (;;) {
    show_rate(row, inverse);
    const int key = ui::read_key();
    if (key == ui::key::esc) break;
    if (key == ui::key::up || key == ui::key::down || key == ui::key::page_up || key == ui::key::page_down) {
      show_rate(row, attr);
      if (key == ui::key::up) row = row == 0 ? 9 : row - 1;
      if (key == ui::key::down) row = row == 9 ? 0 : row + 1;
      if (key == ui::key::page_up) row = 0;
      if (key == ui::key::page_down) row = 9;
      continue;
    }
    ui::format_edit_buffer("%10.6lf", table.vat_rates[row]);
    if (ui::edit_field(ui::EditStart::recall_on_enter, 46, 7 + row, "###.######") == ui::key::esc) break;
    table.vat_rates[row] = std::strtod(ui::edit_buffer, nullptr);
    ++changes;
    show_rate(row, attr);

    ui::set_edit_buffer(std::string(records::slot_text(table.vat_names[row])).c_str());
    if (ui::edit_field(ui::EditStart::recall_on_enter, 57, 7 + row, kNameMask) == ui::key::esc) break;
    // Cut to the slot, so it always fits.
    static_cast<void>(records::set_slot_text(table.vat_names[row], std::string_view(ui::edit_buffer).substr(0, 31)));
    ++changes;
    show_name(row, attr, "%-18.18s ");
    row = row == 9 ? 0 : row + 1;
  }
  if (changes != 0) write_vat_rates();
  saved.restore();
  return 0;
}

}  // namespace voridi
