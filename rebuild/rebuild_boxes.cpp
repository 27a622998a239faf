#include "rebuild/rebuild_boxes.h"

#include <algorithm>
#include <cstdio>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "rebuild/fespo_lines.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"
#include "ui/saved_area.h"

namespace fespo {

namespace {

// The warning box's last inside column and the first column of its amounts.
constexpr int kBoxInsideRight = 69;
constexpr int kAmountColumn = 16;

// The columns "%.2f" of an amount takes.
int plain_length(double amount) { return std::snprintf(nullptr, 0, "%.2f", amount); }

}  // namespace

void show_stop_box(int title_line, int first_line, const std::string& middle, int middle_x, int entry_number,
                   int last_line) {
  console::reset_window();
  ui::status_line(title_line);
  const ui::SavedArea area(10, 10, 72, 18);
  const int attr = ui::colour(1007);
  ui::draw_box(ui::box_shadow, 20, 10, 60, 15, attr, ui::message(title_line));
  ui::print_at(22, 11, attr, "%-s", ui::message(first_line));
  ui::print_at(middle_x, 12, attr, "%s", middle.c_str());
  ui::print_at(22, 13, attr, "%s : %d", ui::message(line::entry), entry_number);
  ui::print_at(22, 14, attr, "%-s", ui::message(last_line));
  ui::read_key();
  area.restore();
}

void show_currency_warning(const records::JournalRecord& entry, int entry_number, const ui::SavedArea& under_progress) {
  console::reset_window();
  ui::status_line(line::account_missing_or_amount_odd);
  const ui::SavedArea area(9, 8, 72, 17);
  under_progress.restore();
  const int attr = ui::colour(1007);
  ui::draw_box(ui::box_shadow, 10, 9, 70, 15, attr, ui::message(line::account_missing_or_amount_odd));
  ui::print_at(12, 10, attr, "%s", ui::message(line::debit_account_amounts));
  // The three amounts stand right-aligned in one field of 15 columns, or
  // of as many as the widest needs: the box has room for them beside the
  // entry's number, which follows the last in five columns, or with a
  // blank before it when it has five digits or more. An amount wider than
  // the box allows fills the field with '*'.
  const double amounts[] = {entry.amount, entry.debit_side_amount, entry.credit_side_amount};
  const int number_width = std::max(5, app::decimal_length(entry_number) + 1);
  const int room = std::min(kBoxInsideRight - kAmountColumn - number_width + 1, app::kScreenFieldMax);
  int width = 15;
  for (double amount : amounts) width = std::max(width, std::min(plain_length(amount), room));
  auto amount_row = [&](int row, int currency, double amount) {
    console::go_to(12, row);
    console::print("%-3s %s", app::currency_text(currency).c_str(), app::screen_plain_amount(amount, width).c_str());
  };
  console::set_foreground(ui::colour(1022));
  amount_row(11, entry.entry_currency, amounts[0]);
  console::print(" ");
  console::set_foreground(ui::colour(1023));
  amount_row(12, entry.debit_currency, amounts[1]);
  console::print(" ");
  amount_row(13, entry.credit_currency, amounts[2]);
  console::print("%*d", number_width, entry_number);
  console::go_to(12, 14);
  console::print("%s", ui::message(line::press_a_key));
  ui::read_key();
  area.restore();
}

}  // namespace fespo
