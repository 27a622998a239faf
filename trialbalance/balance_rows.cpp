#include "trialbalance/balance_rows.h"

#include <algorithm>
#include <string>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "records/text_slot.h"
#include "trialbalance/balance_screen.h"
#include "trialbalance/tresk_lines.h"
#include "trialbalance/tresk_state.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace tresk {

namespace {

// Counts the row and pauses after a full screen page; rows that are also
// printed do not pause.
int count_screen_row(app::ReportTo to) {
  TreskState& t = program();
  ++t.screen_lines;
  if (to == app::ReportTo::screen && t.screen_lines > t.screen_page_lines) {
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

bool net_form() { return program().net_choice == answer_letter(line::yes); }

double row_year_change() {
  const records::AccountRecord& a = program().account;
  return percentage_of(a.debit_total - a.credit_total, a.previous_year_balance);
}

int show_balance_line(app::ReportTo to) {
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
    return count_screen_row(to);
  }
  // An account number or currency code wider than its field takes its
  // columns from the name, so that the row keeps to the screen's width.
  const app::CurrencyText currency = app::currency_text(a.currency_index);
  const int number_width = std::max(7, app::decimal_length(a.account_number));
  const int currency_width = std::max(3, static_cast<int>(currency.size()));
  const int taken = (number_width - 7) + (currency_width - 3);
  foreground(1011);
  console::print("%-*ld ", number_width, static_cast<long>(a.account_number));
  foreground(1010);
  if (t.balance_layout == 0) {
    const int name_width = std::max(36 - taken, 0);
    console::print("%-*.*s ", name_width, name_width, name.c_str());
  } else {
    const int name_width = std::max(29 - taken, 0);
    console::print("%-*.*s", name_width, name_width, name.c_str());
    if (t.balance_layout == 3) {
      t.year_change = row_year_change();
      show_percentage(t.year_change);
    } else {
      show_percentage(t.account_share);
    }
  }
  foreground(1022);
  console::print("%-3s ", currency.c_str());
  foreground(1023);
  if (!net_form()) {
    show_amounts(15, d, c);
  } else {
    if (d > c) {
      show_amount(15, d - c);
      ui::put_spaces(17);
    } else {
      ui::put_spaces(16);
      show_amount(15, c - d);
      ui::put_spaces(1);
    }
    show_amount(15, t.running_balance);
  }
  foreground(1010);
  return count_screen_row(to);
}

int show_balance_currency_line(app::ReportTo to) {
  const records::AccountRecord& a = program().account;
  if (is_header_account(a)) return 0;
  // Record numbers of seven digits (and counts wider than their field)
  // take their columns from the blanks before the figures, which keep
  // their places under those of the account's row.
  const int first_width = std::max(6, app::decimal_length(a.first_entry));
  const int last_width = std::max(6, app::decimal_length(a.last_entry));
  const int count_width = std::max(5, app::decimal_length(a.movement_count));
  const int taken = (first_width - 6) + (last_width - 6) + (count_width - 5);
  ui::put_spaces(7);
  foreground(1013);
  console::print("%-*ld ", first_width, static_cast<long>(a.first_entry));
  foreground(1014);
  console::print("%-*ld ", last_width, static_cast<long>(a.last_entry));
  foreground(1011);
  console::print("%-*d ", count_width, a.movement_count);
  foreground(1012);
  console::print("%-3d ", a.second_code);
  foreground(1023);
  ui::put_spaces(std::max(18 - taken, 0));
  show_amounts(15, a.debit_total_cur, a.credit_total_cur);
  foreground(1010);
  return count_screen_row(to);
}

int wait_page_key() {
  TreskState& t = program();
  full_window();
  ui::status_line(line::any_key_goes_on);
  t.page_key = ui::read_key();
  if (t.page_key != ui::key::esc) clear_body_area();
  body_window();
  return t.page_key;
}

}  // namespace tresk
