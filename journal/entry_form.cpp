#include "journal/account_inline.h"
#include "journal/account_search.h"
#include "journal/entry_form.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/amount_limit.h"
#include "app/amounts.h"
#include "app/startup.h"
#include "console/screen.h"
#include "journal/account_panel.h"
#include "journal/form_popups.h"
#include "journal/frame.h"
#include "journal/open_items.h"
#include "journal/posting.h"
#include "journal/table_editors.h"
#include "journal/vosk_lines.h"
#include "ui/saved_area.h"
#include "journal/vosk_state.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "ui/date_field.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace journal {
namespace {

namespace key = ui::key;


constexpr const char* kAccountMask = "#######";
constexpr const char* kDescriptionMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31 places
// The amount and the two side amounts take the same figures: fourteen
// integer digits and two decimals.
constexpr const char* kAmountMask = "##############.##";
constexpr const char* kSideAmountMask = kAmountMask;
constexpr int kAmountFieldWidth = 17;

bool goes_back(int k) { return k == key::up || k == key::left; }
bool leaves_field(int k) { return k == key::esc || goes_back(k); }

// The number of digits of an account number.
int digit_count(long number) {
  char text[24];
  return std::snprintf(text, sizeof text, "%ld", std::labs(number));
}

double rate_of(int currency) { return records::currency_rate(ui::company_record, currency); }

// A side's currency can be posted: an index of the table, and a rate to
// divide by wherever a foreign amount is converted.
bool currency_usable(int currency) { return currency >= 0 && currency <= 11 && (currency == 0 || rate_of(currency) != 0); }

std::string two_decimal_text(double value) {
  char text[400];
  std::snprintf(text, sizeof text, "%.2lf", value);
  return text;
}

// A side amount converted from the other side, offered in the side's
// field only where it fits there: one that does not (a figure of more
// than fourteen digits at a high rate) cannot be typed either, and the
// field then starts empty.
std::string side_preset(double value) {
  std::string text = two_decimal_text(value);
  if (static_cast<int>(text.size()) > kAmountFieldWidth) text.clear();
  return text;
}

double typed_amount() { return std::strtod(ui::edit_buffer, nullptr); }

// Where a field leaves the form: the key that ended it and the field that
// comes next (the same one to ask it again).
struct [[nodiscard]] Step {
  int key;
  int next;
};

class EntryForm {
 public:
  explicit EntryForm(EntryWork work) : work_(work) {}

  [[nodiscard]] int run() {
    int field = field_date;
    while (field != field_finished) {
      const Step step = run_field(field);
      if (step.key == key::esc) return key::esc;
      if (goes_back(step.key)) {
        if (field == field_date) return step.key;
        last_key_ = step.key;
        field = field - 1;
        continue;
      }
      last_key_ = step.key;
      field = step.next;
      if (field == field_finished && !amounts_are_finite()) {
        ui::show_message(ui::message(line::currency_has_no_rate));
        field = field_amount;
      }
    }
    return 0;
  }

 private:
  records::JournalRecord& entry() { return vosk.current_entry; }
  int row() const { return ui::screen_height - 9; }

  // A field that is not shown passes the last key on: forwards, or
  // backwards after Up or Left.
  Step pass(int field) const { return {last_key_, field + 1}; }

  Step run_field(int field) {
    switch (field) {
      case field_date: return date_field();
      case field_debit_account: return account_field(0);
      case field_credit_account: return account_field(1);
      case field_document: return document_field();
      case field_analysis_code: return analysis_code_field();
      case field_vat_code: return vat_code_field();
      case field_description: return description_field();
      case field_currency: return currency_field();
      case field_amount: return amount_field();
      case field_debit_side_amount: return debit_side_field();
      case field_credit_side_amount: return credit_side_field();
      default: return derive_field();
    }
  }

  Step date_field() {
    show_status_text(line::date);
    console::set_attribute(ui::colour(1008));
    console::go_to(1, row());
    ui::put_spaces(ui::screen_width);
    vosk.working_date = entry().entry_date;
    const int k = ui::date_field(ui::DateMode::edit_in_form, &vosk.working_date, 1, row());
    if (leaves_field(k)) return {k, field_date};
    if (vosk.working_date != 0) {
      entry().entry_date = vosk.working_date;
    } else {
      vosk.working_date = entry().entry_date;
    }
    // An entry without a date cannot be posted: its month would index
    // nothing and its accounts would carry no date.
    if (entry().entry_date == 0) return {k, field_date};
    console::set_attribute(ui::colour(1023));
    ui::date_field(ui::DateMode::show_short, &entry().entry_date, 1, row());
    ui::put_spaces(2);
    return {k, field_debit_account};
  }

  Step account_field(int side) {
    const int field = side == 0 ? field_debit_account : field_credit_account;
    const int x = side == 0 ? 8 : 16;
    std::int32_t& account = side == 0 ? entry().debit_account : entry().credit_account;
    show_status_text(line::debit_account + side);
    ui::format_edit_buffer("%ld", static_cast<long>(account));
    int k = 0;
    for (;;) {
      k = ui::edit_field(ui::EditStart::empty, x, row(), kAccountMask);
      if (k != key::down) break;
      ui::SavedArea area(1, 5, ui::screen_width - 19, ui::screen_height - 4);
      const int chosen = pick_account(work_);
      area.restore();
      if (chosen > 0) {
        ui::format_edit_buffer("%ld", static_cast<long>(vosk.current_account.account_number));
        break;
      }
    }
    if (leaves_field(k)) return {k, field};

    const long number = ui::edit_buffer[0] != '\0' ? records::parse_long(ui::edit_buffer) : account;
    if (number != 0 && digit_count(number) < 4) {
      ui::show_message(ui::message(line::account_needs_four_digits));
      return {k, field};
    }
    if (side == 1 && number == entry().debit_account) {
      ui::show_message(ui::message(line::equal_accounts));
      return {k, field};
    }
    account = static_cast<std::int32_t>(number);
    (side == 0 ? vosk.entry_debit_number : vosk.entry_credit_number) = account;
    if (account != 0) {
      const int slot = records::find_account_slot(app::account_index, account);
      if (slot < 0) {
        if (create_account_inline(side) != 0) return {k, field};
      } else {
        vosk.panel_slot = slot;
      }
    } else {
      vosk.panel_slot = 0;
    }
    console::set_attribute(ui::colour(side == 0 ? 1011 : 1010));
    console::go_to(x, row());
    console::print("%-7ld ", static_cast<long>(account));
    (side == 0 ? vosk.debit_slot : vosk.credit_slot) = vosk.panel_slot;
    if (!show_account_panel(side)) {
      // Its currency, VAT code and open items would come from an empty
      // record: the account is asked again (the panel has said why).
      return {k, field};
    }
    // F11 comes before the currency test, so that an account whose
    // currency cannot be used can be put right from here.
    if (k == key::f11) {
      // Written or abandoned, the account field is asked again and shows
      // the account as it now stands.
      static_cast<void>(edit_account_inline(side));
      return {k, field};
    }
    const int currency = side == 0 ? entry().debit_currency : entry().credit_currency;
    if (!currency_usable(currency)) {
      ui::show_message(ui::message(line::currency_has_no_rate));
      return {k, field};
    }
    if (vosk.current_account.default_vat_code != 0) entry().vat_code = vosk.current_account.default_vat_code;
    if (work_ == EntryWork::posting_loop &&
        records::is_open_item_class(ui::company_record, side, records::account_class_digit(account)))
      match_open_items();
    return {k, field + 1};
  }

  Step document_field() {
    show_status_text(line::document_number);
    ui::format_edit_buffer("%ld", static_cast<long>(entry().document_number));
    const int k = ui::edit_field(ui::EditStart::empty, 24, row(), "######");
    if (leaves_field(k)) return {k, field_document};
    if (ui::edit_buffer[0] != '\0')
      entry().document_number = static_cast<std::int32_t>(records::parse_long(ui::edit_buffer));
    show_document();
    return {k, field_analysis_code};
  }

  void show_document() {
    console::go_to(24, row());
    console::set_foreground(ui::colour(1015));
    console::print("%-6ld ", static_cast<long>(entry().document_number));
  }

  Step analysis_code_field() {
    if (!(ui::company_record.entry_options & records::entry_analysis_code)) return pass(field_analysis_code);
    show_status_text(line::analysis_code);
    if (entry().analysis_code != 0) {
      ui::format_edit_buffer("%d", entry().analysis_code);
    } else {
      ui::set_edit_buffer("");
    }
    const int k = ui::edit_field(ui::EditStart::empty, 31, row(), "##");
    if (leaves_field(k)) return {k, field_analysis_code};
    if (ui::edit_buffer[0] != '\0')
      entry().analysis_code = static_cast<std::uint8_t>(records::parse_long(ui::edit_buffer));
    if (entry().analysis_code != 0) {
      console::set_attribute(ui::colour(1014));
      console::go_to(31, row());
      console::print("%-2d", entry().analysis_code);
    } else {
      console::go_to(24, row());
      console::print("%-6ld", static_cast<long>(entry().document_number));
    }
    return {k, field_vat_code};
  }

  // A field in which Down opens a table editor and then the field again.
  // A field whose Down opens a table editor. The field is prepared afresh
  // each time round, prompt and recall value, since the editor leaves its
  // own prompt and the text of its last field behind.
  int edit_with_table(int prompt, int value, int x, const char* mask, int (*open_editor)()) {
    for (;;) {
      show_status_text(prompt);
      ui::format_edit_buffer("%d", value);
      const int k = ui::edit_field(ui::EditStart::empty, x, row(), mask);
      if (k != key::down) return k;
      open_editor();
    }
  }

  Step vat_code_field() {
    if (!records::vat_codes_in_use(ui::company_record)) return pass(field_vat_code);
    const int k = edit_with_table(line::vat_code, entry().vat_code, 34, "#", edit_vat_table);
    if (leaves_field(k)) return {k, field_vat_code};
    if (ui::edit_buffer[0] != '\0')
      entry().vat_code = static_cast<std::uint8_t>(records::parse_long(ui::edit_buffer));
    if (entry().vat_code != 0) {
      console::go_to(34, row());
      console::set_foreground(ui::colour(1011));
      console::print("%1d", entry().vat_code);
    }
    return {k, field_description};
  }

  Step description_field() {
    show_status_text(line::description);
    const std::string prepared = records::slot_string(entry().entry_text);
    ui::set_edit_buffer(prepared.c_str());
    ui::EditStart start = ui::EditStart::recall_on_enter;
    int k = 0;
    for (;;) {
      k = ui::edit_field(start, 36, row(), kDescriptionMask);
      const int label = function_key_label_index(k);
      if (label >= 0) {
        ui::set_edit_buffer(vosk.fkey_labels[static_cast<std::size_t>(label)].data());
        start = ui::EditStart::from_buffer;
        continue;
      }
      if (k == key::enter || leaves_field(k)) break;
      // Every other key (Down, Tab, F11 ...) goes on editing what was typed.
      if (ui::edit_buffer[0] != '\0') {
        start = ui::EditStart::from_buffer;
      } else if (start == ui::EditStart::recall_on_enter) {
        ui::set_edit_buffer(prepared.c_str());
      }
    }
    if (leaves_field(k)) return {k, field_description};
    // The field and the function-key texts hold 31 characters, as the slot
    // does; only an entry text that lost its NUL offers more, and it then
    // stays as it was.
    if (ui::edit_buffer[0] != '\0') static_cast<void>(records::set_slot_text(entry().entry_text, ui::edit_buffer));
    if (entry().entry_text[0] == '\0') return {k, field_description};
    console::go_to(36, row());
    console::set_foreground(ui::colour(1018));
    console::print("%-32s ", records::slot_string(entry().entry_text).c_str());
    return {k, field_currency};
  }

  Step currency_field() {
    const int k = edit_with_table(line::currency_prompt, entry().entry_currency, 69, "###", edit_currency_table);
    if (leaves_field(k)) return {k, field_currency};
    const int currency = ui::edit_buffer[0] != '\0' ? static_cast<int>(records::parse_long(ui::edit_buffer) % 256) : 0;
    if (currency > 11 || rate_of(currency) == 0) return {k, field_currency};
    entry().entry_currency = static_cast<std::int16_t>(currency);
    console::set_attribute(ui::colour(1022));
    console::go_to(69, row());
    console::print("%-3s ", app::currency_text(currency).c_str());
    derived_ = false;
    return {k, field_amount};
  }

  bool offers_open_imbalance() const {
    const records::JournalRecord& e = vosk.current_entry;
    return std::fabs(vosk.stored_amounts[stored_open_imbalance]) > 0.009 && !derived_ &&
           (e.debit_account == 0 || e.credit_account == 0);
  }

  Step amount_field() {
    const int w = ui::screen_width;
    const int h = ui::screen_height;
    double& open_imbalance = vosk.stored_amounts[stored_open_imbalance];
    show_status_text(line::amount);
    int k = 0;
    for (;;) {
      if (offers_open_imbalance()) {
        ui::format_edit_buffer("%.2lf", open_imbalance);
        console::set_attribute(ui::colour(977) | 0x80);
        console::go_to(w - 21, h);
        console::print("%s", app::screen_plain_amount(open_imbalance, 16).c_str());
        console::set_attribute(ui::colour(1010));
      } else {
        ui::format_edit_buffer("%.2lf", entry().amount);
      }
      k = ui::edit_field(ui::EditStart::recall_on_enter, 73, row(), kAmountMask);
      if (std::fabs(open_imbalance) > 0.009) {
        const int attr = console::attribute();
        console::set_attribute(ui::colour(1010));
        console::go_to(w / 2, h);
        ui::put_spaces(48);
        console::set_attribute(attr);
      }
      if (leaves_field(k)) return {k, field_amount};
      if (k == key::down) {
        entry().amount = vosk.stored_amounts[static_cast<std::size_t>(pick_stored_amount())];
        continue;
      }
      if (k == key::f(10)) {
        for (int slot = 0; slot <= stored_vat_sum; ++slot) vosk.stored_amounts[static_cast<std::size_t>(slot)] = 0;
        continue;
      }
      if (k > 255) continue;
      // An amount the records cannot keep to the cent: the field again.
      if (app::refuse_unbookable_amount(typed_amount(), line::amount_too_large)) continue;
      break;
    }
    entry().amount = typed_amount();
    side_text_ = ui::edit_buffer;
    // In the amount's sixteen columns; the blank before them clears what
    // the editor showed of a text of seventeen characters.
    console::set_attribute(ui::colour(1023));
    console::go_to(73, row());
    console::print(" %s ", app::screen_amount(entry().amount, 16).c_str());

    int vat_key = 0;
    if (entry().debit_currency == 0 && entry().credit_currency == 0) {
      entry().debit_side_amount = entry().credit_side_amount = entry().amount;
      vat_key = settle_vat();
    } else if (!derived_) {
      entry().debit_side_amount = entry().credit_side_amount = 0;
      side_text_ = side_preset(entry().amount * rate_of(entry().debit_currency));
      if (entry().amount != 0) vat_key = settle_vat();
    } else {
      vat_key = settle_vat();
    }
    if (leaves_field(vat_key)) return {vat_key, field_amount};
    return {k, field_debit_side_amount};
  }

  [[nodiscard]] int settle_vat() {
    if (entry().vat_code == 0) {
      entry().vat_amount = 0;
      entry().vat_rate = 0;
      return 0;
    }
    const int k = compute_vat();
    console::set_attribute(ui::colour(1012));
    console::go_to(90, row());
    console::put_char('%');
    return k;
  }

  bool currency_fields_asked() const {
    const records::JournalRecord& e = vosk.current_entry;
    return (e.entry_currency != 0 || e.debit_currency != 0 || e.credit_currency != 0) && !derived_;
  }

  // Both sides' rates must be there before an amount is divided by them.
  bool side_rates_usable() {
    return rate_of(entry().debit_currency) != 0 && rate_of(entry().credit_currency) != 0;
  }

  Step side_amount_field(int side) {
    const int field = side == 0 ? field_debit_side_amount : field_credit_side_amount;
    if (!currency_fields_asked()) return pass(field);
    if (!side_rates_usable()) {
      ui::show_message(ui::message(line::currency_has_no_rate));
      return {key::enter, field_currency};
    }
    const int y = row() + 3 + 3 * side;
    show_status_text(line::amount_in_debit_currency + side);
    ui::set_edit_buffer(side_text_.c_str());
    const int k = ui::edit_field(ui::EditStart::recall_on_enter, 59, y, kSideAmountMask);
    if (leaves_field(k)) return {k, field};
    const double value = typed_amount();
    if (app::refuse_unbookable_amount(value, line::amount_too_large)) return {k, field};
    (side == 0 ? entry().debit_side_amount : entry().credit_side_amount) = value;
    console::go_to(59, y);
    console::print("%s ", app::screen_amount(value, kAmountFieldWidth).c_str());
    const double debit_rate = rate_of(entry().debit_currency);
    const double credit_rate = rate_of(entry().credit_currency);
    if (side == 0) {
      if (entry().credit_side_amount != 0) return {k, field_derive};
      side_text_ = side_preset(entry().debit_side_amount / debit_rate * credit_rate);
      return {k, field_credit_side_amount};
    }
    if (entry().debit_side_amount == 0) {
      side_text_ = side_preset(entry().credit_side_amount / credit_rate * debit_rate);
      return {k, field_debit_side_amount};
    }
    return {k, field_derive};
  }

  Step debit_side_field() { return side_amount_field(0); }
  Step credit_side_field() { return side_amount_field(1); }

  Step derive_field() {
    if (!currency_fields_asked()) return pass(field_derive);
    if (entry().amount != 0) return {last_key_, field_finished};
    if (!side_rates_usable()) {
      ui::show_message(ui::message(line::currency_has_no_rate));
      return {key::enter, field_currency};
    }
    const records::JournalRecord& e = entry();
    const double derived = std::fabs(e.debit_side_amount) > std::fabs(e.credit_side_amount)
                               ? e.debit_side_amount / rate_of(e.debit_currency)
                               : e.credit_side_amount / rate_of(e.credit_currency);
    // A home amount beyond what the records keep (a large currency amount
    // at a rate below 1): the currency amounts are asked again.
    if (app::refuse_unbookable_amount(derived, line::amount_too_large)) return {key::enter, field_debit_side_amount};
    entry().amount = derived;
    derived_ = true;
    return {key::enter, field_amount};
  }

  bool amounts_are_finite() {
    const records::JournalRecord& e = entry();
    for (double v : {e.amount, e.debit_side_amount, e.credit_side_amount, e.vat_amount, e.vat_rate})
      if (!std::isfinite(v)) return false;
    return true;
  }

  const EntryWork work_;
  int last_key_ = key::enter;
  // Set when the home amount was derived from the currency amounts.
  bool derived_ = false;
  // The text the next currency-amount field offers.
  std::string side_text_;
};

}  // namespace

int edit_entry_form(EntryWork work) { return EntryForm(work).run(); }

}  // namespace journal
