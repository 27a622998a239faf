#include <cstdlib>
#include <string>

#include "app/amounts.h"
#include "app/currency_editor.h"
#include "app/vat_table_save.h"
#include "console/screen.h"
#include "journal/frame.h"
#include "journal/table_editors.h"
#include "journal/vosk_lines.h"
#include "ui/saved_area.h"
#include "journal/vosk_state.h"
#include "records/company_files.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "records/vat_table.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace journal {
namespace {

namespace key = ui::key;

// The VAT editor's box, and where each row's fields stand.
constexpr int kVatRowColumn = 22;
constexpr int kVatFirstRow = 7;
constexpr int kRateColumn = 26;
constexpr int kNameColumn = 37;
constexpr int kAccountAColumn = 56;
constexpr int kAccountBColumn = 64;
constexpr const char* kRateMask = "###.######";
constexpr const char* kNameMask = "<<<<<<<<<<<<<<<<<<";  // 18 places
constexpr const char* kAccountMask = "#######";

class VatTableEditor {
 public:
  // Runs until Esc; true when at least one field was accepted.
  bool run() {
    draw_rows();
    int selected = 0;
    for (;;) {
      draw_code_and_rate(selected, true);
      const int k = ui::read_key();
      if (k == key::esc) return changed_;
      const int previous = selected;
      if (k == key::up) {
        selected = selected == 0 ? records::kVatCodeCount - 1 : selected - 1;
      } else if (k == key::down) {
        selected = selected == records::kVatCodeCount - 1 ? 0 : selected + 1;
      } else if (k == key::page_up) {
        selected = 0;
      } else if (k == key::page_down) {
        selected = records::kVatCodeCount - 1;
      } else {
        if (!edit_row(selected)) return changed_;
        selected = (selected + 1) % records::kVatCodeCount;
      }
      draw_code_and_rate(previous, false);
    }
  }

 private:
  records::VatTable& table() { return vosk.files.vat_table; }
  static int attr() { return ui::colour(970); }
  static int selected_attr() { return ~ui::colour(970) & 0x7F; }
  static int row_y(int c) { return kVatFirstRow + c; }

  void draw_rows() {
    for (int c = 0; c < records::kVatCodeCount; ++c) {
      draw_code_and_rate(c, false);
      show_name(c);
      show_account(kAccountAColumn, c, table().vat_account_a[c]);
      console::print("%-7ld", static_cast<long>(table().vat_account_b[c]));
    }
  }

  void draw_code_and_rate(int c, bool selected) {
    console::set_attribute(selected ? selected_attr() : attr());
    console::go_to(kVatRowColumn, row_y(c));
    // A rate too wide for its ten columns fills them with '*'.
    console::print(" %1d: %s ", c, app::screen_plain_amount(table().vat_rates[c], 10, 6).c_str());
    console::set_attribute(attr());
  }

  void show_name(int c) {
    console::go_to(kNameColumn, row_y(c));
    console::print("%-18.18s ", records::slot_string(table().vat_names[c]).c_str());
  }

  static void show_account(int x, int c, long number) {
    console::go_to(x, row_y(c));
    console::print("%-7ld ", number);
  }

  // One field of the row: false after Esc. Any other ending key accepts
  // the text as it stands.
  [[nodiscard]] bool edit(int x, int c, const char* mask) {
    console::set_attribute(attr());
    const int k = ui::edit_field(ui::EditStart::recall_on_enter, x, row_y(c), mask);
    if (k == key::esc) return false;
    changed_ = true;
    return true;
  }

  // Rate, name and the two accounts of the automatic VAT line; false when
  // Esc ended the editor in one of them.
  [[nodiscard]] bool edit_row(int c) {
    ui::format_edit_buffer("%10.6lf", table().vat_rates[c]);
    if (!edit(kRateColumn, c, kRateMask)) return false;
    table().vat_rates[c] = std::strtod(ui::edit_buffer, nullptr);
    draw_code_and_rate(c, false);

    ui::set_edit_buffer(records::slot_string(table().vat_names[c]).c_str());
    if (!edit(kNameColumn, c, kNameMask)) return false;
    // The field is narrower than the slot, so a typed name always fits; only
    // a slot that lost its NUL offers a longer text, and it then stays as it
    // was.
    static_cast<void>(records::set_slot_text(table().vat_names[c], ui::edit_buffer));
    show_name(c);

    for (int side = 0; side < 2; ++side) {
      std::int32_t& account = side == 0 ? table().vat_account_a[c] : table().vat_account_b[c];
      const int x = side == 0 ? kAccountAColumn : kAccountBColumn;
      ui::format_edit_buffer("%-ld", static_cast<long>(account));
      if (!edit(x, c, kAccountMask)) return false;
      account = static_cast<std::int32_t>(records::parse_long(ui::edit_buffer));
      show_account(x, c, account);
    }
    return true;
  }

  bool changed_ = false;
};

}  // namespace

int edit_currency_table() {
  const app::CurrencyEditorText text{line::currencies_title, line::currency_code_prompt, line::rate_prompt,
                                     journal::line::currencies_not_written};
  return app::edit_currency_table(vosk.files.company, text, show_status_text);
}

int edit_vat_table() {
  show_status_text(line::vat_rates_prompt);
  ui::SavedArea area(20, 6, 74, 19);
  ui::draw_box(ui::box_shadow, 20, 6, 72, 17, ui::colour(970), ui::message(line::vat));
  if (VatTableEditor().run()) {
    // The program goes on with its changed copy whatever the write came to.
    app::save_company_vat_table(vosk.files.vat_table, journal::line::vat_table_not_written,
                                journal::line::written_not_on_disk);
  }
  area.restore();
  return 0;
}

}  // namespace journal
