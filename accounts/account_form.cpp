#include "accounts/account_form.h"

#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "accounts/account_rows.h"
#include "accounts/frame.h"
#include "accounts/table_editors.h"
#include "accounts/voridi_lines.h"
#include "accounts/voridi_state.h"
#include "app/amounts.h"
#include "console/console.h"
#include "console/screen.h"
#include "records/booked_amount.h"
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

// The fields of the input row in their order, and the two ways out of the
// form: completed (done) or left with Esc (abandoned).
enum class Field {
  number,
  category,
  name,
  third_code,
  second_code,
  vat_code,
  linked_account,
  currency,
  debit,
  credit,
  done,
  abandoned,
};

constexpr const char* kNameMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31
constexpr const char* kAmountMask = "###########.##";
// A total typed here is booked into the account: its largest figure stays
// within what the records keep to the cent, so no typed total is refused.
static_assert(99'999'999'999.99 <= records::kLargestBookedAmount);
constexpr int kLastCurrency = records::kCurrencyCount - 1;

int input_row() { return ui::screen_height - 5; }

bool is_back(int key) { return key == ui::key::up || key == ui::key::left; }

bool has_totals(const records::AccountRecord& a) { return a.debit_total != 0 || a.credit_total != 0; }

// A field of the input row: the prompt, the preset, the edit.
int edit(int prompt_line, const char* preset, int x, const char* mask) {
  ui::status_line(prompt_line);
  ui::set_edit_buffer(preset);
  return ui::edit_field(ui::EditStart::recall_on_enter, x, input_row(), mask);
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
  int label = line::sub_account;
  int k = 988;
  if (digits == 1) {
    label = line::class_label;
    k = 989;
  } else if (digits <= 3) {
    label = line::group_label;
    k = 990;
  } else if (digits <= 5) {
    label = line::account;
  }
  ui::print_at(1, ui::screen_height - 3, ui::colour(k), "%-25.25s", ui::message(label));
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
  ui::print_at(1, 25, ui::colour(1022), "%s", ui::message(line::take_back_question));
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
    ui::show_message(ui::message(line::not_allowed));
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

// Where a field's key leads when it leaves the field without a value: Esc
// abandons the form, Up or Left goes back to `back`; nothing for a key
// that gives the field its value.
std::optional<Field> left_by(int key, Field back) {
  if (key == ui::key::esc) return Field::abandoned;
  if (is_back(key)) return back;
  return std::nullopt;
}

// The form on the account buffer, one field at a time: each field is
// edited, stored and shown, and says which field comes next (itself when
// it is asked again).
class AccountForm {
 public:
  explicit AccountForm(FormUse use)
      : a_(voridi.account_buffer),
        appending_(use == FormUse::appending),
        keeps_totals_(!appending_ && has_totals(a_)),
        number_preset_(appending_ ? std::string() : number_text(a_.account_number)) {}

  // An account with totals keeps its number and level: its form starts at
  // the name.
  Field first_field() const { return keeps_totals_ ? Field::name : Field::number; }

  Field next(Field field) {
    switch (field) {
      case Field::number: return number();
      case Field::category: return code(a_.category_code, line::category, 9, 1011, "%-2d ", Field::number, Field::name);
      case Field::name: return name();
      case Field::third_code: return code(a_.third_code, line::third_code, 44, 1013, "%2d ", Field::name, Field::second_code);
      case Field::second_code:
        return code(a_.second_code, line::second_code, 47, 1011, "%2d ", Field::third_code, Field::vat_code);
      case Field::vat_code: return vat_code();
      case Field::linked_account: return linked_account();
      case Field::currency: return currency();
      case Field::debit: return total(a_.debit_total, line::debit, 61, Field::currency, Field::credit);
      case Field::credit: return total(a_.credit_total, line::credit, 60, Field::debit, Field::done);
      case Field::done:
      case Field::abandoned: break;
    }
    return field;
  }

 private:
  // A new number: not 0 and not in the index. Up or Left while appending
  // offers to take the last account back.
  Field number() {
    const int key = edit(line::account, number_preset_.c_str(), 1, "#######");
    if (key == ui::key::esc) return Field::abandoned;
    if (is_back(key)) {
      if (appending_) take_back_last_account(number_preset_);
      return Field::number;
    }
    a_.account_number = static_cast<std::int32_t>(typed_number());
    if (a_.account_number == 0 && appending_) return Field::number;
    if (records::find_account_slot(index(), a_.account_number) >= 0) {
      ui::show_message(ui::message(line::number_used));
      return Field::number;
    }
    if (a_.account_number == 0) {
      ui::show_message(ui::message(line::not_allowed));
      return Field::number;
    }
    show_level_label(a_.account_number);
    show_field(1, 1023, "%-7ld ", static_cast<long>(a_.account_number));
    return Field::category;
  }

  // A two-digit code at x: the typed number is stored and shown again in
  // colour k with the format.
  template <typename Code>
  Field code(Code& value, int prompt_line, int x, int k, const char* format, Field back, Field next) {
    const int key = edit(prompt_line, code_preset(appending_, value).c_str(), x, "##");
    if (const auto left = left_by(key, back)) return *left;
    value = static_cast<Code>(typed_number());
    show_field(x, k, format, value);
    return next;
  }

  // An empty name is asked again; a class or group header (fewer than four
  // digits) is complete with its name.
  Field name() {
    const std::string name = records::slot_string(a_.account_name);
    const int key = edit(line::name, name.c_str(), 12, kNameMask);
    if (const auto left = left_by(key, keeps_totals_ ? Field::name : Field::category)) return *left;
    if (ui::edit_buffer[0] == '\0') return Field::name;
    // Cut to the slot, so it always fits.
    static_cast<void>(records::set_slot_text(a_.account_name, std::string_view(ui::edit_buffer).substr(0, 31)));
    show_field(12, 1018, "%-31.31s ", ui::edit_buffer);
    if (number_digits(a_.account_number) < 4) return Field::done;
    return Field::third_code;
  }

  // Down opens the VAT-rate editor; a VAT code asks for the linked account.
  Field vat_code() {
    const int key = edit(line::vat_code_prompt, code_preset(appending_, a_.default_vat_code).c_str(), 50, "#");
    if (const auto left = left_by(key, Field::second_code)) return *left;
    if (key == ui::key::down) {
      edit_vat_rates();
      return Field::vat_code;
    }
    a_.default_vat_code = static_cast<std::uint8_t>(typed_number());
    show_field(50, 1011, "%1d ", a_.default_vat_code);
    return a_.default_vat_code != 0 ? Field::linked_account : Field::currency;
  }

  // Every key but Esc takes the typed number.
  Field linked_account() {
    const std::string preset = appending_ ? std::string() : number_text(a_.linked_account);
    const int key = edit(line::linked_account, preset.c_str(), 56, "#######");
    if (key == ui::key::esc) return Field::abandoned;
    a_.linked_account = static_cast<std::int32_t>(typed_number());
    return Field::currency;
  }

  // An account with totals keeps its currency. Down opens the currency
  // editor; an index past the table is asked again. A new account is then
  // complete with zero totals; an edited one goes on to its totals.
  Field currency() {
    if (keeps_totals_) return Field::done;
    const int key = edit(line::currency_prompt, code_preset(appending_, a_.currency_index).c_str(), 52, "###");
    if (const auto left = left_by(key, Field::vat_code)) return *left;
    if (key == ui::key::down) {
      edit_currency_table();
      return Field::currency;
    }
    const long currency = typed_number();
    if (currency > kLastCurrency) {
      console::ring_bell();  // no such entry in the currency table
      return Field::currency;
    }
    a_.currency_index = static_cast<std::int16_t>(currency);
    show_field(52, 1022, "%-3s ", app::currency_text(a_.currency_index).c_str());
    if (!appending_) return Field::debit;
    a_.debit_total = a_.credit_total = 0;
    a_.debit_total_cur = a_.credit_total_cur = 0;
    a_.previous_year_balance = a_.previous_year_currency_balance = 0;
    return Field::done;
  }

  // A total typed from 0 at column 60 and shown again at shown_x.
  Field total(double& value, int prompt_line, int shown_x, Field back, Field next) {
    const int key = edit(prompt_line, "0", 60, kAmountMask);
    if (const auto left = left_by(key, back)) return *left;
    value = std::strtod(ui::edit_buffer, nullptr);
    show_field(shown_x, 1023, "%s ", app::screen_amount(value, 14).c_str());
    return next;
  }

  records::AccountRecord& a_;
  const bool appending_;
  const bool keeps_totals_;
  std::string number_preset_;
};

}  // namespace

void clear_account_record() {
  records::AccountRecord& a = voridi.account_buffer;
  records::AccountRecord cleared{};
  cleared.account_number = a.account_number;
  cleared.linked_account = a.linked_account;
  std::memcpy(cleared.account_name, a.account_name, sizeof a.account_name);
  a = cleared;
}

int edit_account_form(FormUse use) {
  AccountForm form(use);
  Field field = form.first_field();
  while (field != Field::done && field != Field::abandoned) field = form.next(field);
  return field == Field::abandoned ? 27 : 0;
}

}  // namespace voridi
