#include "closing/closing_frame.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "app/startup.h"
#include "closing/darvik_lines.h"
#include "console/screen.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace darvik {

namespace {

int centred_column(const char* text) { return ui::screen_width / 2 - static_cast<int>(std::strlen(text)) / 2; }

void foreground(int k) { console::set_foreground(ui::colour(k)); }

}  // namespace

void draw_closing_frame() {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  console::set_attribute(ui::colour(1010));
  const int attr = ui::colour(978);
  ui::draw_box(ui::box_frame, 1, 4, w, h - 1, attr, ui::message(line::title));
  console::set_attribute(attr);
  console::go_to(1, 21);
  ui::draw_tee_line(w);
  const char* subtitle = ui::message(line::closing_into_new_company);
  ui::print_at(centred_column(subtitle), 21, attr, " %-s ", subtitle);
  ui::print_at(centred_column(kBuildLine), 24, attr, " %s ", kBuildLine);
}

void show_account_count() {
  ui::print_at(ui::screen_width - 4, 21, ui::colour(978), "%4d", app::account_index.account_slot_count - 1);
}

void show_account_balance_row(const records::AccountRecord& account, int cell) {
  // A number that fills its field (seven digits) takes one column more for
  // a blank after it, and a wider category its columns, all from the name,
  // which has room (31 characters in 38 columns): the row keeps its 73
  // columns. A balance too wide for its 15 columns fills them with '*'.
  const int number_width = std::max(7, app::decimal_length(account.account_number) + 1);
  const int category_width = std::max(2, app::decimal_length(account.category_code));
  int wanted = (number_width - 7) + (category_width - 2);
  const int name_width = app::give_columns(38, wanted);
  foreground(1023);
  console::print("%-*ld", number_width, static_cast<long>(account.account_number));
  foreground(1011);
  console::print("%-*d ", category_width, static_cast<int>(account.category_code));
  foreground(1010);
  console::print("%-*.*s ", name_width, name_width, records::slot_string(account.account_name).c_str());
  foreground(1014);
  const app::CurrencyText currency = app::currency_text(account.currency_index);
  console::print("%-3s ", currency.c_str());
  foreground(1023);
  console::print("%s ", app::screen_plain_amount(account.debit_total - account.credit_total, 15).c_str());
  foreground(1011);
  console::print("%4d", cell);
  foreground(1010);
}

}  // namespace darvik
