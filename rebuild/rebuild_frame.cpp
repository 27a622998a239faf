/*
 * Draws the maintenance program's main screen: a titled frame with a version line centred on row
 * 24, the account and entry counters at the right of that row, and one account's totals as a
 * fixed-width row. The three functions share no state. The row is printed at the current cursor
 * and leaves the foreground colour at 1010.
 */
#include "rebuild/rebuild_frame.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "rebuild/fespo_lines.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace fespo {

namespace {

// The program's build date and version.
constexpr const char* kVersionLine = " 3-3-2022  version 007 ";

}  // namespace

void draw_rebuild_frame() {
  const int attr = ui::colour(978);
  ui::draw_box(ui::box_frame, 1, 4, ui::screen_width, ui::screen_height - 1, attr, ui::message(line::title));
  const int length = static_cast<int>(std::strlen(kVersionLine));
  // Centring subtracts half the length, rounded down, from column 40, so a 23-character line
  // starts at column 29.
  ui::print_at(40 - length / 2, 24, attr, "%s", kVersionLine);
}

void show_counters(int account_count, int entry_count) {
  // %5d keeps each counter five columns wide up to 99999; larger counts push past that field.
  ui::print_at(66, 24, ui::colour(978), " %5d %5d ", account_count, entry_count);
}

void show_account_totals_row(const records::AccountRecord& account, int slot) {
  const std::string name(records::slot_text(account.account_name));
  const app::CurrencyText currency = app::currency_text(account.currency_index);
  // A wide account number or currency code takes its columns from the
  // name, and a total too wide for its field fills it with '*': the row
  // keeps its width.
  const int number_width = std::max(7, app::decimal_length(account.account_number));
  const int currency_width = std::max(3, static_cast<int>(currency.size()));
  // Number, name and currency widths always add up to 52, so a 9-digit number leaves the name 40
  // columns.
  const int name_width = std::max(42 - (number_width - 7) - (currency_width - 3), 0);
  console::set_foreground(ui::colour(1022));
  console::print("%-*ld ", number_width, static_cast<long>(account.account_number));
  console::set_foreground(ui::colour(1010));
  console::print("%-*.*s ", name_width, name_width, name.c_str());
  console::set_foreground(ui::colour(1022));
  console::print("%-3s ", currency.c_str());
  console::set_foreground(ui::colour(1023));
  console::print("%s ", app::screen_plain_amount(account.debit_total, 16).c_str());
  console::print("%s ", app::screen_plain_amount(account.credit_total, 16).c_str());
  console::set_foreground(ui::colour(1011));
  console::print("%5d", slot);
  console::set_foreground(ui::colour(1010));
}

}  // namespace fespo
