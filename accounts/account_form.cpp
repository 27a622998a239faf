#include "accounts/account_form.h"

#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "accounts/account_rows.h"
#include "accounts/frame.h"
#include "accounts/table_editors.h"
#include "accounts/voridi_state.h"
#include "app/amounts.h"
#include "console/console.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace voridi {

namespace {

enum class Field { number, category, name, third_code, second_code, vat_code, linked_account, currency, debit, credit };

constexpr const char* kNameMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31
constexpr const char* kAmountMask = "###########.##";
constexpr int kLastCurrency = records::kCurrencyCount - 1;

int input_row() { return ui::screen_height - 5; }

bool is_back(int key) { return key == ui::key::up || key == ui::key::left; }

bool has_totals(const records::AccountRecord& a) { return a.debit_total != 0 || a.credit_total != 0; }

// A field of the input row: the prompt, the preset, the edit.
int edit(int prompt_line, const char* preset, int x, const char* mask) {
  ui::status_line(prompt_line);
  ui::set_edit_buffer(preset);
  return ui::edit_field(0, x, input_row(), mask);
}

long typed_number() { return records::parse_long(ui::edit_buffer); }

// A field's value shown again in its own foreground colour.
void show_field(int x, int k, const char* format, ...) __attribute__((format(printf, 3, 4)));
void show_field(int x, int k, const char* format, ...) {
  console::go_to(x, input_row());
  console::set_foreground(ui::colour(k));
  std::va_list args;
  va_start(args, format);
  console::vprint(format, args);
  va_end(args);
}

// The level of the number, by its digits, at (1, H - 3).
void show_level_label(long number) {
  const int digits = number_digits(number);
  int line = 135;
  int k = 988;
  if (digits == 1) {
    line = 50;
    k = 989;
  } else if (digits <= 3) {
    line = 51;
    k = 990;
  } else if (digits <= 5) {
    line = 21;
  }
  ui::print_at(1, ui::screen_height - 3, ui::colour(k), "%-25.25s", ui::message(line));
}

std::string number_text(long number) {
  char text[24];
  std::snprintf(text, sizeof text, "%ld", number);
  return text;
}

// Up or Left in the number field while appending: the last account of the
// file, when it has no totals, is taken off the file and offered again.
// The number field's preset becomes its number.
void take_back_last_account(std::string& number_preset) {
  ui::status_line(-1);
  ui::print_at(1, 25, ui::colour(1022), "%s", ui::message(15));
  const int key = ui::read_key();
  const int answer = key < 256 ? std::toupper(key) : key;
  ui::status_line(-1);
  if (answer != static_cast<unsigned char>(voridi.yes_letter)) return;
  const int last = slot_count() - 1;
  if (last < 1) {
    console::ring_bell();  // nothing to take back
    return;
  }
  // The last account is looked at in a copy: when it is refused, the
  // account being typed keeps what it had.
  const records::AccountRecord typed = voridi.account_buffer;
  if (!read_account(last)) {
    voridi.account_buffer = typed;
    console::ring_bell();
    return;
  }
  if (has_totals(voridi.account_buffer)) {
    voridi.account_buffer = typed;
    ui::show_message(ui::message(32));
    return;
  }
  const records::AccountRecord taken = voridi.account_buffer;
  // The header stops counting the account before it leaves the screen. A
  // header that cannot be written (its message is shown) keeps it in the
  // chart, and the account being typed keeps what it had.
  --slot_count();
  if (!update_accounts_header()) {
    ++slot_count();
    voridi.account_buffer = typed;
    return;
  }
  const int w = ui::screen_width;
  const int band_bottom = input_row();
  ui::scroll_area_line(1, 1, 1, 5, w, band_bottom, 0);
  show_record_row(last - 15, 5, ui::colour(1010));  // the record that now belongs on row 5
  voridi.account_buffer = taken;
  console::go_to(1, band_bottom);
  console::set_attribute(ui::colour(991));
  show_account_row(last);

  // The form offers what the account now last holds; should it not be
  // read, it offers an empty account.
  if (slot_count() - 1 < 1 || !read_account(slot_count() - 1)) voridi.account_buffer = records::AccountRecord{};
  clear_account_record();
  std::memcpy(voridi.account_buffer.account_name, taken.account_name, sizeof taken.account_name);
  number_preset = number_text(taken.account_number);
}

// The preset of a code field: "0" for a new account, the account's value
// when it is edited, so that Enter through the form keeps every setting.
std::string code_preset(bool appending, long value) { return appending ? std::string("0") : number_text(value); }

}  // namespace

void clear_account_record() {
  records::AccountRecord& a = voridi.account_buffer;
  records::AccountRecord cleared{};
  cleared.account_number = a.account_number;
  cleared.linked_account = a.linked_account;
  std::memcpy(cleared.account_name, a.account_name, sizeof a.account_name);
  a = cleared;
}

int edit_account_form() {
  records::AccountRecord& a = voridi.account_buffer;
  const bool appending = ui::menu_current == 1;
  const bool keeps_totals = !appending && has_totals(a);
  std::string number_preset = appending ? std::string() : number_text(a.account_number);
  Field field = keeps_totals ? Field::name : Field::number;

  for (;;) {
    switch (field) {
      case Field::number: {
        const int key = edit(21, number_preset.c_str(), 1, "#######");
        if (key == ui::key::esc) return 27;
        if (is_back(key)) {
          if (appending) take_back_last_account(number_preset);
          break;
        }
        a.account_number = static_cast<std::int32_t>(typed_number());
        if (a.account_number == 0 && appending) break;
        if (records::find_account_slot(index(), a.account_number) >= 0) {
          ui::show_message(ui::message(30));
          break;
        }
        if (a.account_number == 0) {
          ui::show_message(ui::message(32));
          break;
        }
        show_level_label(a.account_number);
        show_field(1, 1023, "%-7ld ", static_cast<long>(a.account_number));
        field = Field::category;
        break;
      }
      case Field::category: {
        const int key = edit(28, code_preset(appending, a.category_code).c_str(), 9, "##");
        if (key == ui::key::esc) return 27;
        if (is_back(key)) {
          field = Field::number;
          break;
        }
        a.category_code = static_cast<std::uint8_t>(typed_number());
        show_field(9, 1011, "%-2d ", a.category_code);
        field = Field::name;
        break;
      }
      case Field::name: {
        const std::string name = records::slot_string(a.account_name);
        const int key = edit(22, name.c_str(), 12, kNameMask);
        if (key == ui::key::esc) return 27;
        if (is_back(key)) {
          field = keeps_totals ? Field::name : Field::category;
          break;
        }
        if (ui::edit_buffer[0] == '\0') break;
        records::set_slot_text(a.account_name, std::string_view(ui::edit_buffer).substr(0, 31));
        show_field(12, 1018, "%-31.31s ", ui::edit_buffer);
        if (number_digits(a.account_number) < 4) return 0;
        field = Field::third_code;
        break;
      }
      case Field::third_code: {
        const int key = edit(54, code_preset(appending, a.third_code).c_str(), 44, "##");
        if (key == ui::key::esc) return 27;
        if (is_back(key)) {
          field = Field::name;
          break;
        }
        a.third_code = static_cast<std::int16_t>(typed_number());
        show_field(44, 1013, "%2d ", a.third_code);
        field = Field::second_code;
        break;
      }
      case Field::second_code: {
        const int key = edit(29, code_preset(appending, a.second_code).c_str(), 47, "##");
        if (key == ui::key::esc) return 27;
        if (is_back(key)) {
          field = Field::third_code;
          break;
        }
        a.second_code = static_cast<std::uint8_t>(typed_number());
        show_field(47, 1011, "%2d ", a.second_code);
        field = Field::vat_code;
        break;
      }
      case Field::vat_code: {
        const int key = edit(56, code_preset(appending, a.default_vat_code).c_str(), 50, "#");
        if (key == ui::key::esc) return 27;
        if (is_back(key)) {
          field = Field::second_code;
          break;
        }
        if (key == ui::key::down) {
          edit_vat_rates();
          break;
        }
        a.default_vat_code = static_cast<std::uint8_t>(typed_number());
        show_field(50, 1011, "%1d ", a.default_vat_code);
        field = a.default_vat_code != 0 ? Field::linked_account : Field::currency;
        break;
      }
      case Field::linked_account: {
        const std::string preset = appending ? std::string() : number_text(a.linked_account);
        const int key = edit(69, preset.c_str(), 56, "#######");
        if (key == ui::key::esc) return 27;
        a.linked_account = static_cast<std::int32_t>(typed_number());
        field = Field::currency;
        break;
      }
      case Field::currency: {
        if (keeps_totals) return 0;
        const int key = edit(136, code_preset(appending, a.currency_index).c_str(), 52, "###");
        if (key == ui::key::esc) return 27;
        if (is_back(key)) {
          field = Field::vat_code;
          break;
        }
        if (key == ui::key::down) {
          edit_currency_table();
          break;
        }
        const long currency = typed_number();
        if (currency > kLastCurrency) {
          console::ring_bell();  // no such entry in the currency table
          break;
        }
        a.currency_index = static_cast<std::int16_t>(currency);
        show_field(52, 1022, "%-3s ", std::string(records::currency_code(ui::company_record, a.currency_index)).c_str());
        if (appending) {
          a.debit_total = a.credit_total = 0;
          a.debit_total_cur = a.credit_total_cur = 0;
          a.previous_year_balance = a.previous_year_currency_balance = 0;
          return 0;
        }
        field = Field::debit;
        break;
      }
      case Field::debit: {
        const int key = edit(24, "0", 60, kAmountMask);
        if (key == ui::key::esc) return 27;
        if (is_back(key)) {
          field = Field::currency;
          break;
        }
        a.debit_total = std::strtod(ui::edit_buffer, nullptr);
        show_field(61, 1023, "%14s ", app::format_amount("%14.2lf", a.debit_total));
        field = Field::credit;
        break;
      }
      case Field::credit: {
        const int key = edit(25, "0", 60, kAmountMask);
        if (key == ui::key::esc) return 27;
        if (is_back(key)) {
          field = Field::debit;
          break;
        }
        a.credit_total = std::strtod(ui::edit_buffer, nullptr);
        show_field(60, 1023, "%14s ", app::format_amount("%14.2lf", a.credit_total));
        return 0;
      }
    }
  }
}

}  // namespace voridi
