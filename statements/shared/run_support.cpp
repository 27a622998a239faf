/*
 * Holds the list-window, account-row, page-pause and key helpers that the statement and
 * ledger-card runs share, reading the account and the running sums from the module's state. The
 * list window is sized from the screen height. screen_page_pause shows its prompt on the full
 * screen and then sets the list window again, so the run can go on listing afterwards.
 */
#include "statements/shared/run_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/row_fields.h"
#include "console/screen.h"
#include "records/text_slot.h"
#include "statements/shared/statement_rows.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"

namespace statements {

// The window spans rows 5 to screen_height - 4; for a height of 25 that is rows 5 to 21.
void set_list_window() { console::set_window(1, 5, ui::screen_width, ui::screen_height - 4); }

// Counts that window's rows inclusively: with a height of 25, 25 - 4 - 5 + 1 = 17.
int list_window_rows() { return ui::screen_height - 4 - 5 + 1; }

namespace {

// The columns of an account number's field.
constexpr int kNumberColumns = 7;

}  // namespace

void show_account_row(const AccountRowForm& row) {
  const records::AccountRecord& a = state.account;
  text_colour(1023);
  console::go_to(row.x, row.y);
  // Account 0 stands for the entries with an empty side; its row shows a fixed 0 field and a
  // message line instead of a name and totals.
  if (state.statement_account == 0) {
    console::print("0      ");
    console::print(row.no_account_format, ui::message(row.no_account_line));
  } else {
    console::print(row.number_format, static_cast<long>(a.account_number));
    const std::string name = records::slot_string(a.account_name);
    if (row.category_name_format && a.category_code != 0) {
      text_colour(1019);
      console::print("%-2d ", a.category_code);
      text_colour(1023);
      console::print(row.category_name_format, name.c_str());
    } else if (row.number_takes_name_column && app::decimal_length(a.account_number) >= kNumberColumns) {
      char field[80];
      const int length = std::snprintf(field, sizeof field, row.name_format, name.c_str());
      const std::string shown(field, static_cast<std::size_t>(std::max(length - 2, 0)));
      console::print(" %s ", shown.c_str());
    } else {
      console::print(row.name_format, name.c_str());
    }
    if (row.totals_x > 0) console::go_to(row.totals_x, row.y);
    for (const double amount : {a.debit_total, a.credit_total, a.debit_total - a.credit_total}) {
      show_amount(amount, 15);
      console::print(" ");
    }
    show_count(a.movement_count);
  }
  text_colour(1010);
}

bool screen_page_pause(bool clear) {
  const StatementForm& f = statement_form();
  // The cursor is saved before the window is reset, so a pause without clearing can continue the
  // list where it stopped.
  const int x = console::cursor_x();
  const int y = console::cursor_y();
  console::reset_window();
  f.show_prompt(f.pause_prompt);
  if (ui::read_key() == ui::key::esc) return false;
  if (clear) {
    f.clear_list_window();
    set_list_window();
  } else {
    // The list goes on below the rows already shown.
    set_list_window();
    console::go_to(x, y);
  }
  return true;
}

void clear_statement_sums() {
  state.statement_lines = 0;
  state.statement_debit = 0;
  state.statement_credit = 0;
  state.statement_debit_cur = 0;
  state.statement_credit_cur = 0;
}

bool fills_page(int count, int page_size) {
  // The remainder is 0 exactly at multiples: 40 of 20 gives 0, 41 gives 1. A count of 0 counts as
  // filling, and a page_size of 0 gives NaN and so false.
  return std::fmod(static_cast<double>(count), static_cast<double>(page_size)) < 0.1;
}

bool is_back_key(int key) { return key == ui::key::up || key == ui::key::left; }

// Only ASCII a to z are shifted: 'q' becomes 'Q', while digits and special keys pass through.
int upper_key(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

}  // namespace statements
