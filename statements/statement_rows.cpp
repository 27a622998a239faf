/*
 * Keeps the statement's running sums from the buffered entry and writes its screen fields at the
 * cursor, sized to the console window that console_info reports. Column counts are inclusive and
 * start at 1, so the room left from the cursor is right minus left plus 1, minus the cursor
 * column, plus 1.
 */
#include "statements/statement_rows.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "statements/statement_state.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"

namespace statements {

records::ChainSide statement_side() { return records::chain_side(state.entry, state.statement_account); }

void add_entry_to_sums() {
  const records::JournalRecord& e = state.entry;
  // The two tests are separate, so an entry with the account on both sides adds its amount to
  // debit and credit alike.
  if (e.debit_account == state.statement_account) {
    state.statement_debit += e.amount;
    state.statement_debit_cur += e.debit_side_amount;
  }
  if (e.credit_account == state.statement_account) {
    state.statement_credit += e.amount;
    state.statement_credit_cur += e.credit_side_amount;
  }
}

void end_screen_row() {
  const console::ConsoleInfo info = console::console_info();
  const int width = info.window_right - info.window_left + 1;
  // With the cursor in column 1 nothing is written, since the row already starts afresh; e.g.
  // width 96 and cursor at 40 write 57 spaces.
  if (info.cursor_x > 1) ui::put_spaces(width - info.cursor_x + 1);
}

void text_colour(int k) { console::set_foreground(ui::colour(k)); }

void show_amount(double value, int width) { console::put_text(app::screen_amount(value, width).c_str()); }

void show_count(long count) {
  constexpr int kCountWidth = 5;
  const console::ConsoleInfo info = console::console_info();
  const int room = info.window_right - info.window_left + 1 - info.cursor_x + 1;
  // e.g. width 96 and cursor at 90 leave room 7; the field never drops below 5 columns, even where
  // the room is smaller.
  const int width = std::max(kCountWidth, std::min(app::decimal_length(count), room));
  console::put_text(app::screen_number(count, width).c_str());
}

void show_count_at_right_edge(long count, int y, int width, int gap) {
  // The field grows to the digits plus the gap, and its start is set so that it ends at
  // screen_width, e.g. 96 and a 4-column field start at 93.
  width = std::max(width, app::decimal_length(count) + gap);
  console::go_to(ui::screen_width - width + 1, y);
  console::print("%*ld", width, count);
}

}  // namespace statements
