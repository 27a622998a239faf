// The account browser: a band of account rows whose bottom row (H - 5) is
// the current account. Item 2 views; item 3 also edits, deletes and sets
// codes with function keys.
#include <array>
#include <vector>

#include "accounts/account_form.h"
#include "accounts/account_rows.h"
#include "accounts/frame.h"
#include "accounts/operations.h"
#include "accounts/voridi_lines.h"
#include "accounts/voridi_state.h"
#include "app/account_frame.h"
#include "console/screen.h"
#include "records/account_index.h"
#include "records/packed_date.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/key_bar.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace voridi {

namespace {

constexpr int kBandRows = 16;  // rows 5 to H - 5 on the 25-row screen

int& current() { return voridi.current_record; }
int band_bottom() { return ui::screen_height - 5; }
int last_account() { return slot_count() - 1; }

void show_current_row() { show_record_row(current(), band_bottom(), ui::colour(1006)); }

// The band ending with the current account.
void draw_band() {
  app::clear_list_band();
  const int rows = band_bottom() - 5 + 1;
  for (int i = 0; i < rows - 1; ++i) show_record_row(current() - (rows - 1 - i), 5 + i, ui::colour(1010));
  show_current_row();
}

void draw_browser_key_bar(BrowserUse use) {
  const int n = use == BrowserUse::editing ? 14 : 4;
  std::array<const char*, 14> items{};
  for (int i = 0; i < n; ++i) items[static_cast<std::size_t>(i)] = ui::message(line::key_bar_first + i);
  ui::draw_key_bar(items.data(), n, ui::colour(1007), ui::colour(1002));
}

void clear_key_bar() { ui::draw_key_bar(nullptr, 0, 0, 0); }

void step_up() {
  if (current() <= 1) return;
  ui::scroll_area_line(1, 1, 1, 5, ui::screen_width, band_bottom(), 0);
  --current();
  show_record_row(current() - (band_bottom() - 5), 5, ui::colour(1010));
  show_current_row();
}

void step_down() {
  if (current() >= last_account()) return;
  show_record_row(current(), band_bottom(), ui::colour(1010));
  ui::scroll_area_line(0, 1, 1, 5, ui::screen_width, band_bottom(), 0);
  ++current();
  show_current_row();
}

// The start: a number typed (looked up in the index) or, empty, account 16
// (the last one in a smaller file). 0 when the browser is left.
[[nodiscard]] bool choose_start() {
  // The number is asked on the band's last row, where an earlier browse
  // leaves its current account and a list its rows: nothing of them stays
  // beside the field, nor a list's totals below it.
  app::clear_list_band();
  app::clear_status_band();
  for (;;) {
    ui::status_line(line::account);
    console::set_attribute(ui::colour(1010));
    ui::set_edit_buffer("");
    if (ui::edit_field(ui::EditStart::recall_on_enter, 1, band_bottom(), "#######") == ui::key::esc) return false;
    if (ui::edit_buffer[0] == '\0') {
      current() = last_account() < kBandRows ? last_account() : kBandRows;
      return true;
    }
    const int slot = records::find_account_slot(index(), static_cast<std::int32_t>(records::parse_long(ui::edit_buffer)));
    if (slot > 0) {
      current() = slot;
      return true;
    }
    ui::show_message(ui::message(line::account_not_found));
  }
}

// Del: the current account leaves the file; the later records move down.
// The records that move are read first; should a write or the header fail,
// they go back to their places and the account stays.
void delete_current() {
  if (!read_account_to_change(current())) return;
  if (voridi.account_buffer.debit_total != 0 || voridi.account_buffer.credit_total != 0) {
    ui::show_message(ui::message(line::not_allowed));
    return;
  }
  std::vector<records::AccountRecord> moving;
  for (int j = current(); j <= last_account(); ++j) {
    if (!read_account_to_change(j)) return;
    moving.push_back(voridi.account_buffer);
  }
  console::go_to(1, band_bottom());
  console::set_attribute(ui::colour(976));
  ui::put_spaces(ui::screen_width);
  // The records that move down and the header, all or nothing: kept ahead
  // in one stretch; a failure puts every record back and the account
  // stays.
  ChartChange change(app::ChangeKind::account_deletion);
  bool moved = change.begun() && change.keep_records(voridi.files.accounts, 0, last_account(),
                                                     records::kAccountRecordSize);
  for (int j = current(); moved && j < last_account(); ++j)
    moved = change.step(records::write_record(voridi.files.accounts, moving[static_cast<std::size_t>(j + 1 - current())], j)).ok();
  --slot_count();
  console::IoResult header_failure;
  const int header_failed = moved ? write_accounts_header(header_failure) : voridi::line::accounts_not_written;
  static_cast<void>(change.step(header_failure));
  if (header_failed >= 0 || !change.commit()) {
    ++slot_count();
    change.stop(header_failed >= 0 ? header_failed : voridi::line::accounts_not_written);
    static_cast<void>(read_account(current()));
    show_current_row();
    return;
  }
  auto& cells = index().cells;
  for (int j = current(); j < last_account() + 1; ++j)
    cells[static_cast<std::size_t>(j)].account_number = cells[static_cast<std::size_t>(j + 1)].account_number;
  if (current() <= last_account()) {
    show_current_row();
  } else {
    ui::scroll_area_line(1, 1, 1, 5, ui::screen_width, band_bottom(), 0);
    --current();
    show_record_row(current() - (band_bottom() - 5), 5, ui::colour(1010));
    show_current_row();
  }
  show_account_count(ui::screen_width - 4, 3);
  // The buffer follows the current account; its row has just been read
  // and shown, with the message should that have failed.
  if (current() >= 1) static_cast<void>(read_account(current()));
}

// Ins: the account form on the current row. A record that cannot be read
// is not edited; one whose write fails stays as the file holds it.
void edit_current() {
  if (!read_account_to_change(current())) return;
  const records::AccountRecord before = voridi.account_buffer;
  clear_key_bar();
  auto& cell = index().cells[static_cast<std::size_t>(current())];
  cell.account_number = 0;
  // Abandoned or not written: the account as the file holds it, or as it
  // was read before the edit when it cannot be read again.
  if (edit_account_form(FormUse::editing) == 27 || !write_account(current()))
    if (!read_account(current())) voridi.account_buffer = before;
  cell.account_number = voridi.account_buffer.account_number;
  show_current_row();
  draw_browser_key_bar(BrowserUse::editing);
}

// F1 to F10, Shift+F1 to Shift+F10, Alt+F1 to Alt+F10: the VAT code, the
// second code or the category code of the current account (F10 sets 0).
void set_code(int key) {
  if (!read_account_to_change(current())) return;
  records::AccountRecord& a = voridi.account_buffer;
  auto value = [](int key_code, int first) { return static_cast<std::uint8_t>((key_code - first) / 256 + 1) % 10; };
  if (key >= ui::key::f(1) && key <= ui::key::f(10)) {
    if (ui::company_record.vat_register_classes[0] != 0) a.default_vat_code = value(key, ui::key::f(1));
  } else if (key >= ui::key::shift_f(1) && key <= ui::key::shift_f(10)) {
    a.second_code = value(key, ui::key::shift_f(1));
  } else {
    a.category_code = value(key, ui::key::alt_f(1));
  }
  console::go_to(1, band_bottom());
  console::set_attribute(ui::colour(1006));
  show_account_row(current());
  // Not written (the message is shown): the row shows the file's account.
  if (!write_account(current())) show_current_row();
}

bool is_code_key(int key) {
  return (key >= ui::key::f(1) && key <= ui::key::f(10)) || (key >= ui::key::shift_f(1) && key <= ui::key::shift_f(10)) ||
         (key >= ui::key::alt_f(1) && key <= ui::key::alt_f(10));
}

}  // namespace

void browse_accounts(BrowserUse use) {
  voridi.detailed_layout = true;
  if (!choose_start()) return;
  draw_browser_key_bar(use);
  draw_band();
  for (;;) {
    const int key = ui::read_key();
    if (key == ui::key::enter || key == ui::key::esc) break;
    if (key == ui::key::up) {
      step_up();
    } else if (key == ui::key::down) {
      step_down();
    } else if (key == ui::key::page_up) {
      for (int i = 0; i < 15 && current() > 1; ++i) step_up();
    } else if (key == ui::key::page_down) {
      for (int i = 0; i < 15 && current() < last_account(); ++i) step_down();
    } else if (key == ui::key::home) {
      current() = last_account() <= 15 ? last_account() : 15;
      draw_band();
    } else if (key == ui::key::end) {
      current() = last_account();
      draw_band();
    } else if (use != BrowserUse::editing || current() < 1) {
      continue;  // the other keys change accounts: only while editing one
    } else if (key == ui::key::del) {
      delete_current();
    } else if (key == ui::key::ins) {
      edit_current();
    } else if (is_code_key(key)) {
      set_code(key);
    }
  }
  if (current() >= 1) show_record_row(current(), band_bottom(), ui::colour(1010));
  clear_key_bar();
  app::clear_status_band();
}

}  // namespace voridi
