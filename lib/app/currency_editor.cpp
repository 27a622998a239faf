#include "app/currency_editor.h"

#include <cstdlib>
#include <string>

#include "app/amounts.h"
#include "app/failed_call.h"

#include "console/screen.h"
#include "records/company_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/saved_area.h"

namespace app {
namespace {

namespace key = ui::key;

// The screen under the box and its shadow.
constexpr int kSavedLeft = 8, kSavedTop = 6, kSavedRight = 36, kSavedBottom = 20;
// The box, and where the rows and their two fields stand.
constexpr int kBoxLeft = 8, kBoxTop = 6, kBoxRight = 34, kBoxBottom = 19;
constexpr int kRowColumn = 9;
constexpr int kFirstRow = 7;
constexpr int kCodeColumn = 15;
constexpr int kRateColumn = 19;
constexpr const char* kCodeMask = "<<<";
constexpr const char* kRateMask = "######.######";

bool goes_back(int k) { return k == key::up || k == key::left; }

int row_y(int i) { return kFirstRow + i; }

void show_code(int i) {
  console::go_to(kCodeColumn, row_y(i));
  console::print("%-3s", records::slot_string(ui::company_record.currency_codes[i]).c_str());
}

// A rate too wide for its thirteen columns fills them with '*'.
void show_rate(int i) {
  console::go_to(kRateColumn, row_y(i));
  console::print("%s", screen_plain_amount(ui::company_record.currency_rates[i], 13, 6).c_str());
}

class CurrencyEditor {
 public:
  CurrencyEditor(const CurrencyEditorText& text, void (*show_prompt)(int))
      : text_(text), show_prompt_(show_prompt) {}

  // True when the last rate was accepted.
  bool run() {
    draw();
    int i = 0;
    while (i < records::kCurrencyCount) {
      const int code_key = edit_code(i);
      if (code_key == key::esc) return false;
      if (goes_back(code_key)) {
        if (i == 0) return false;
        --i;
        continue;
      }
      const int rate_key = edit_rate(i);
      if (rate_key == key::esc) return false;
      if (goes_back(rate_key)) continue;  // the code of the same row again
      ++i;
    }
    return true;
  }

 private:
  int attr() const { return ui::colour(970); }

  void draw() const {
    ui::draw_box(ui::box_shadow, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, attr(), ui::message(text_.title_line));
    console::set_attribute(attr());
    for (int i = 0; i < records::kCurrencyCount; ++i) {
      console::go_to(kRowColumn, row_y(i));
      console::print(" %2d:  %-3s %s ", i, records::slot_string(ui::company_record.currency_codes[i]).c_str(),
                     screen_plain_amount(ui::company_record.currency_rates[i], 13, 6).c_str());
    }
  }

  // A typed code replaces the old one; an empty field keeps it.
  int edit_code(int i) {
    show_prompt_(text_.code_prompt_line);
    console::set_attribute(attr());
    ui::set_edit_buffer(records::slot_string(ui::company_record.currency_codes[i]).c_str());
    const int k = ui::edit_field(ui::EditStart::from_buffer, kCodeColumn, row_y(i), kCodeMask);
    if (k == key::esc || goes_back(k)) return k;
    // The field is as wide as the slot's three letters, so a typed code
    // always fits; only four letters offered from a slot that lost its NUL
    // do not, and that slot then stays as it was, as an empty field keeps it.
    if (ui::edit_buffer[0] != '\0')
      static_cast<void>(records::set_slot_text(ui::company_record.currency_codes[i], ui::edit_buffer));
    show_code(i);
    return k;
  }

  // A typed rate replaces the old one; an empty field keeps it.
  int edit_rate(int i) {
    show_prompt_(text_.rate_prompt_line);
    console::set_attribute(attr());
    ui::format_edit_buffer("%.10g", ui::company_record.currency_rates[i]);
    const int k = ui::edit_field(ui::EditStart::from_buffer, kRateColumn, row_y(i), kRateMask);
    if (k == key::esc || goes_back(k)) return k;
    if (ui::edit_buffer[0] != '\0') ui::company_record.currency_rates[i] = std::strtod(ui::edit_buffer, nullptr);
    show_rate(i);
    return k;
  }

  const CurrencyEditorText& text_;
  void (*show_prompt_)(int);
};

}  // namespace

int edit_currency_table(console::RecordFile& company_file, const CurrencyEditorText& text,
                        void (*show_prompt)(int line)) {
  const ui::SavedArea saved(kSavedLeft, kSavedTop, kSavedRight, kSavedBottom);
  CurrencyEditor(text, show_prompt).run();
  if (console::IoResult written = records::write_record(company_file, ui::company_record, 0); !written)
    show_failed_call(text.write_failed_line, written);
  saved.restore();
  return 0;
}

bool edit_currency_rows(const CurrencyEditorText& text, void (*show_prompt)(int line)) {
  return CurrencyEditor(text, show_prompt).run();
}

}  // namespace app
