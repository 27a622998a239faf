#include "trialbalance/balance_rows.h"

#include <string>

#include "console/screen.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "trialbalance/balance_screen.h"
#include "trialbalance/tresk_state.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace tresk {

namespace {

// Rows pause only on the screen items 1, 3 and 5.
bool screen_item() { return ui::menu_current == 1 || ui::menu_current == 3 || ui::menu_current == 5; }

// Counts the row and pauses after a full screen page.
int count_screen_row() {
  TreskState& t = program();
  ++t.screen_lines;
  if (screen_item() && t.screen_lines > t.screen_page_lines) {
    t.screen_lines = 0;
    return wait_page_key();
  }
  return 0;
}

// The percentage column of a posting account's row.
void show_percentage(double value) {
  foreground(1014);
  console::print("%s", percent_text(value, -999.99, 9999.99, " ***.** ", "%7.2lf ").c_str());
}

}  // namespace

bool net_form() { return program().net_choice == answer_letter(34); }

double row_year_change() {
  const records::AccountRecord& a = program().account;
  return percentage_of(a.debit_total - a.credit_total, a.previous_year_balance);
}

int show_balance_line() {
  TreskState& t = program();
  const records::AccountRecord& a = t.account;
  const std::string name = records::slot_string(a.account_name);
  const double d = a.debit_total;
  const double c = a.credit_total;
  if (is_header_account(a)) {
    whole_colour(986);
    console::print("%-7ld ", static_cast<long>(a.account_number));
    console::print("%-70s", name.c_str());
    ui::put_spaces(ui::screen_width - 78);
    whole_colour(1010);
    return count_screen_row();
  }
  foreground(1011);
  console::print("%-7ld ", static_cast<long>(a.account_number));
  foreground(1010);
  if (t.balance_layout == 0) {
    console::print("%-36.36s ", name.c_str());
  } else {
    console::print("%-29.29s", name.c_str());
    if (t.balance_layout == 3) {
      t.year_change = row_year_change();
      show_percentage(t.year_change);
    } else {
      show_percentage(t.account_share);
    }
  }
  foreground(1022);
  console::print("%-3s ", std::string(records::currency_code(ui::company_record, a.currency_index)).c_str());
  foreground(1023);
  if (!net_form()) {
    show_amounts(15, d, c);
  } else {
    if (d > c) {
      console::print("%15s ", amount_text(15, d - c));
      ui::put_spaces(16);
    } else {
      ui::put_spaces(16);
      console::print("%15s ", amount_text(15, c - d));
    }
    console::print("%15s", amount_text(15, t.running_balance));
  }
  foreground(1010);
  return count_screen_row();
}

int show_balance_currency_line() {
  const records::AccountRecord& a = program().account;
  if (is_header_account(a)) return 0;
  ui::put_spaces(7);
  foreground(1013);
  console::print("%-6ld ", static_cast<long>(a.first_entry));
  foreground(1014);
  console::print("%-6ld ", static_cast<long>(a.last_entry));
  foreground(1011);
  console::print("%-5d ", a.movement_count);
  foreground(1012);
  console::print("%-3d ", a.second_code);
  foreground(1023);
  ui::put_spaces(18);
  show_amounts(15, a.debit_total_cur, a.credit_total_cur);
  foreground(1010);
  return count_screen_row();
}

int wait_page_key() {
  TreskState& t = program();
  full_window();
  ui::status_line(17);
  t.page_key = ui::read_key();
  if (t.page_key != ui::key::esc) clear_body_area();
  body_window();
  return t.page_key;
}

}  // namespace tresk
