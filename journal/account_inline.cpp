// Accounts created and edited from the entry form, on the panel rows of
// the account's side: the name, the currency and the four codes. The
// account number comes from the form and is not asked.
#include <array>
#include <cstdint>
#include <string>

#include "app/amounts.h"
#include "app/failed_call.h"
#include "app/startup.h"
#include "console/screen.h"
#include "journal/account_inline.h"
#include "journal/frame.h"
#include "journal/journal_change.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace journal {
namespace {

namespace key = ui::key;

constexpr const char* kNameMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31 places
constexpr int kLastCurrency = 11;

enum AccountField : int {
  field_name,
  field_currency,
  field_category,
  field_second,
  field_third,
  field_vat_code,
  field_count,
};

// Where each field stands (x, row offset from the side's first row), its
// mask and prompt.
struct FieldPlace {
  int x;
  int row_offset;
  const char* mask;
  int prompt;
};

constexpr std::array<FieldPlace, field_count> kPlaces = {{
    {9, 0, kNameMask, line::account_name},
    {55, 0, "###", line::currency},
    {9, 1, "##", line::category_code},
    {12, 1, "##", line::second_code},
    {15, 1, "##", line::third_code},
    {18, 1, "#", line::vat_code},
}};

long typed_value() { return records::parse_long(ui::edit_buffer); }

// Asks the fields of an account on the rows y and y + 1 into `account`.
// Creating, every field starts from an empty text and an empty text is 0
// (an empty name abandons); editing, each offers the account's value and
// an empty text keeps it, except the VAT code, which an empty text sets
// to 0. Up or Left goes back one field (from the name: abandoned), Esc
// abandons. 0 when every field was accepted, -1 when abandoned.
class AccountFieldsForm {
 public:
  AccountFieldsForm(records::AccountRecord& account, int y, bool creating)
      : account_(account), y_(y), creating_(creating) {
    if (!creating_) {
      offered_[field_name] = records::slot_string(account_.account_name);
      offered_[field_currency] = std::to_string(account_.currency_index);
      offered_[field_category] = std::to_string(account_.category_code);
      offered_[field_second] = std::to_string(account_.second_code);
      offered_[field_third] = std::to_string(account_.third_code);
      offered_[field_vat_code] = std::to_string(account_.default_vat_code);
    }
  }

  [[nodiscard]] int run() {
    int field = field_name;
    while (field < field_count) {
      const int k = ask(field);
      if (k == key::esc) return -1;
      if (k == key::up || k == key::left) {
        if (field == field_name) return -1;
        --field;
        continue;
      }
      if (k == 0) continue;  // refused: the same field again
      if (k < 0) return -1;  // an empty name when creating
      ++field;
    }
    return 0;
  }

 private:
  // Edits one field; returns the key that ended it, 0 to ask it again, -1
  // to abandon.
  [[nodiscard]] int ask(int field) {
    const FieldPlace& place = kPlaces[static_cast<std::size_t>(field)];
    const int y = y_ + place.row_offset;
    show_status_text(place.prompt);
    console::set_attribute(ui::colour(field == field_name       ? 1023
                                      : field == field_currency ? 1022
                                                                : 1010));
    ui::set_edit_buffer(offered_[static_cast<std::size_t>(field)].c_str());
    const int k = ui::edit_field(ui::EditStart::recall_on_enter, place.x, y, place.mask);
    if (k == key::esc || k == key::up || k == key::left) return k;
    const std::string text = ui::edit_buffer;
    if (!text.empty()) offered_[static_cast<std::size_t>(field)] = text;

    switch (field) {
      case field_name:
        if (!text.empty()) {
          // The field is as wide as the name's slot, so a typed name always
          // fits; only a slot that lost its NUL offers a longer text, and
          // the name then stays as it was.
          static_cast<void>(records::set_slot_text(account_.account_name, text));
        } else if (creating_) {
          return -1;
        }
        clear_new_account_message();
        break;
      case field_currency: {
        const int currency = text.empty() ? (creating_ ? 0 : account_.currency_index)
                                          : static_cast<int>(typed_value() % 256);
        if (currency > kLastCurrency) return 0;
        account_.currency_index = static_cast<std::int16_t>(currency);
        console::go_to(place.x, y);
        console::print("%-3s", app::currency_text(currency).c_str());
        break;
      }
      case field_category:
        if (!text.empty() || creating_) account_.category_code = static_cast<std::uint8_t>(code_value(text));
        show_code(place.x, y, 1011, account_.category_code);
        break;
      case field_second:
        if (!text.empty() || creating_) account_.second_code = static_cast<std::uint8_t>(code_value(text));
        show_code(place.x, y, 1013, account_.second_code);
        break;
      case field_third:
        if (!text.empty() || creating_) account_.third_code = static_cast<std::int16_t>(code_value(text));
        show_code(place.x, y, 1010, account_.third_code);
        break;
      default:
        account_.default_vat_code = static_cast<std::uint8_t>(text.empty() ? 0 : typed_value());
        console::go_to(place.x, y);
        console::set_foreground(ui::colour(1010));
        console::print("%1d", account_.default_vat_code);
        break;
    }
    return k;
  }

  // A two-digit code: the typed value modulo 256, 0 for an empty text.
  static int code_value(const std::string& text) { return text.empty() ? 0 : static_cast<int>(typed_value() % 256); }

  static void show_code(int x, int y, int colour, int value) {
    console::go_to(x, y);
    console::set_foreground(ui::colour(colour));
    console::print("%-2d", value);
  }

  // The line that announced the new account goes once the name is typed.
  static void clear_new_account_message() {
    const int attr = console::attribute();
    console::set_attribute(ui::colour(1010));
    console::go_to(40, ui::screen_height);
    ui::put_spaces(39);
    console::set_attribute(attr);
  }

  records::AccountRecord& account_;
  int y_;
  bool creating_;
  // The text each field offers: the account's value when editing, what
  // was typed in it before when the user came back to it.
  std::array<std::string, field_count> offered_{};
};

// Sets the header's state word (and, when given, its account count) from a
// fresh read of record 0. A failure when it could not be read or written.
console::IoResult update_file_header(records::AccountFileState state, int account_count = -1) {
  records::AccountFileHeader header{};
  if (console::IoResult read = records::read_record(vosk.files.accounts, header, 0); !read) return read;
  if (account_count >= 0) header.account_count = static_cast<std::int16_t>(account_count);
  header.state_word = state;
  if (console::IoResult written = records::write_record(vosk.files.accounts, header, 0); !written) return written;
  vosk.files.account_header = header;
  return {};
}

// Makes sure the next account can be appended as record account_count + 1
// and the index ends at the same record: another program may have added
// accounts to the file since the index was built, and appending after the
// index's last cell would overwrite them. Shows the reason and returns
// false when no account can be appended.
[[nodiscard]] bool index_ready_for_append() {
  records::AccountIndex& index = app::account_index;
  records::AccountFileHeader header{};
  if (const console::IoResult read = records::read_record(vosk.files.accounts, header, 0); !read) {
    app::show_failed_call(journal::line::posting_failed, read);
    return false;
  }
  const int count = header.account_count;
  if (count >= records::kMaxIndexedAccounts || index.account_slot_count >= records::kAccountIndexCells) {
    ui::show_message(ui::message(line::chart_full));
    return false;
  }
  // An index built again that stops before a record the file holds, or
  // a file that holds fewer records than its header counts, cannot take
  // the next account where the header says it goes.
  if (count != index.account_slot_count - 1) {
    if (const console::IoResult rebuilt = records::build_account_index(index, vosk.files.accounts, count, true);
        !rebuilt) {
      app::show_failed_call(journal::line::posting_failed, rebuilt);
      return false;
    }
  }
  if (index.account_slot_count != count + 1) {
    ui::show_message(ui::message(journal::line::posting_failed));
    return false;
  }
  return true;
}

}  // namespace

int create_account_inline(int side) {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  if (!index_ready_for_append()) return -1;

  console::set_attribute(ui::colour(983));
  console::go_to(w / 2, h);
  console::print("%-39s\a", ui::message(line::new_account));
  console::set_attribute(ui::colour(1010));
  console::set_window(2, h - 7 + 3 * side, w - 1, h - 4 + 2 * side);
  console::clear_window();
  console::reset_window();

  records::AccountRecord account{};
  account.account_number = side == 0 ? vosk.entry_debit_number : vosk.entry_credit_number;
  if (AccountFieldsForm(account, h - 7 + 3 * side, true).run() != 0) return -1;

  records::AccountIndex& index = app::account_index;
  const int slot = index.account_slot_count;
  // The record and the header's count all or nothing (inside a correction,
  // as part of it).
  JournalChange change(app::ChangeKind::account_form);
  if (!change.begun() || !change.step(records::write_record(vosk.files.accounts, account, slot)) ||
      !change.step(update_file_header(records::AccountFileState::accounts_added_or_removed, slot)) ||
      !change.commit()) {
    report_change_failure(change);
    return -1;
  }
  records::fill_index_cell(index.cells[static_cast<std::size_t>(slot)], account, true);
  vosk.panel_slot = slot;
  if (!records::read_record(vosk.files.accounts, vosk.current_account, slot)) vosk.current_account = account;
  index.account_slot_count = slot + 1;
  return 0;
}

int edit_account_inline(int side) {
  // An empty side shows the accounts header, which is no account to edit.
  if (vosk.panel_slot <= 0) return -1;
  console::set_attribute(ui::colour(1010));
  records::AccountRecord account = vosk.current_account;
  if (AccountFieldsForm(account, 18 + 3 * side, false).run() != 0) return -1;

  (side == 0 ? account.last_debit_date : account.last_credit_date) = vosk.current_entry.entry_date;
  JournalChange change(app::ChangeKind::account_form);
  if (!change.begun() || !change.step(records::write_record(vosk.files.accounts, account, vosk.panel_slot)) ||
      !change.step(update_file_header(records::AccountFileState::account_edited_in_entry)) || !change.commit()) {
    report_change_failure(change);
    return -1;
  }
  records::fill_index_cell(app::account_index.cells[static_cast<std::size_t>(vosk.panel_slot)], account, true);
  if (!records::read_record(vosk.files.accounts, vosk.current_account, vosk.panel_slot))
    vosk.current_account = account;
  return 0;
}

}  // namespace journal
