/*
 * Draws a listed entry's screen rows and keeps the statement's running sums in the shared state.
 * show_first_row adds the buffered entry to the sums before it draws, so the row's balance already
 * includes that entry. show_second_row draws the currency row only where has_second_row allows it.
 * The other helpers write the pieces of those rows at the console cursor, taking the window width
 * from console_info to pad fields or fit them.
 */
#include "statements/shared/statement_rows.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"

namespace statements {

records::ChainSide statement_side() { return records::chain_side(state.entry, state.statement_account); }

void add_entry_to_sums() {
  const records::JournalRecord& e = state.entry;
  // An entry whose two sides both name the statement's account is added to debit and to credit, so
  // its balance effect is zero while both totals grow.
  if (e.debit_account == state.statement_account) {
    state.statement_debit += e.amount;
    state.statement_debit_cur += e.debit_side_amount;
  }
  if (e.credit_account == state.statement_account) {
    state.statement_credit += e.amount;
    state.statement_credit_cur += e.credit_side_amount;
  }
}

bool has_second_row(const EntryRowsForm& rows, bool currency_mode) {
  if (!currency_mode) return false;
  if (rows.second_rows == SecondRow::in_currency_mode) return true;
  // Otherwise a second row appears only for an entry with a nonzero currency code on either side.
  return state.entry.debit_currency != 0 || state.entry.credit_currency != 0;
}

void draw_first_row(const EntryRowsForm& rows, int record, bool currency_mode) {
  // first_of_two is an optional drawer for entries that will get a second row; without it
  // first_row draws both kinds.
  if (rows.first_of_two && has_second_row(rows, currency_mode)) {
    rows.first_of_two(record);
  } else {
    rows.first_row(record);
  }
}

int show_first_row(const EntryRowsForm& rows, int record, bool currency_mode) {
  add_entry_to_sums();
  draw_first_row(rows, record, currency_mode);
  return 1;
}

int show_second_row(const EntryRowsForm& rows, bool currency_mode) {
  if (!has_second_row(rows, currency_mode)) return 0;
  rows.second_row();
  return 1;
}

void end_screen_row() {
  const console::ConsoleInfo info = console::console_info();
  const int width = info.window_right - info.window_left + 1;
  // cursor_x is 1-based, and column 1 means the last row wrapped exactly, so nothing is padded.
  // For example, width 96 at cursor 40 writes 57 blanks, filling columns 40 to 96.
  if (info.cursor_x > 1) ui::put_spaces(width - info.cursor_x + 1);
}

void text_colour(int k) { console::set_foreground(ui::colour(k)); }

bool layout_without_balance() { return state.statement_layout_key == 'N'; }

void show_row_head(int account_width) {
  const records::JournalRecord& e = state.entry;
  text_colour(1023);
  console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(e.entry_date)));
  text_colour(1011);
  console::print("%-*ld ", account_width, static_cast<long>(e.debit_account));
  text_colour(1012);
  console::print("%-*ld ", account_width, static_cast<long>(e.credit_account));
}

void show_currency_balance(int width) {
  text_colour(1023);
  show_amount(state.statement_debit_cur - state.statement_credit_cur, width);
  console::print("\n\r");
}

void show_amount(double value, int width) { console::put_text(app::screen_amount(value, width).c_str()); }

void show_count(long count) {
  constexpr int kCountWidth = 5;
  const console::ConsoleInfo info = console::console_info();
  const int room = info.window_right - info.window_left + 1 - info.cursor_x + 1;
  // The digits are clamped to the room left, then raised to at least five: a seven-digit count
  // with room 10 gets 7 columns, and with room 3 it gets 5.
  const int width = std::max(kCountWidth, std::min(app::decimal_length(count), room));
  console::put_text(app::screen_number(count, width).c_str());
}

void show_count_at_right_edge(long count, int y, int width, int gap) {
  // The field widens to keep `gap` blanks before the digits: width 6, gap 2 and a six-digit count
  // give 8 columns, starting at screen_width - 7.
  width = std::max(width, app::decimal_length(count) + gap);
  console::go_to(ui::screen_width - width + 1, y);
  console::print("%*ld", width, count);
}

}  // namespace statements
