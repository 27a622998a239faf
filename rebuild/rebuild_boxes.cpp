#include "rebuild/rebuild_boxes.h"

#include "console/screen.h"
#include "records/company_record.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"
#include "ui/saved_area.h"

namespace fespo {

namespace {

std::string currency_of(int index) { return std::string(records::currency_code(ui::company_record, index)); }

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
  ui::print_at(22, 13, attr, "%s : %d", ui::message(29), entry_number);
  ui::print_at(22, 14, attr, "%-s", ui::message(last_line));
  ui::read_key();
  area.restore();
}

void show_currency_warning(const records::JournalRecord& entry, int entry_number, const ui::SavedArea& under_progress) {
  console::reset_window();
  ui::status_line(63);
  const ui::SavedArea area(9, 8, 72, 17);
  under_progress.restore();
  const int attr = ui::colour(1007);
  ui::draw_box(ui::box_shadow, 10, 9, 70, 15, attr, ui::message(63));
  ui::print_at(12, 10, attr, "%s", ui::message(64));
  console::go_to(12, 11);
  console::set_foreground(ui::colour(1022));
  console::print("%-3s %15.2lf ", currency_of(entry.entry_currency).c_str(), entry.amount);
  console::go_to(12, 12);
  console::set_foreground(ui::colour(1023));
  console::print("%-3s %15.2lf ", currency_of(entry.debit_currency).c_str(), entry.debit_side_amount);
  console::go_to(12, 13);
  console::print("%-3s %15.2lf", currency_of(entry.credit_currency).c_str(), entry.credit_side_amount);
  console::print("%5d", entry_number);
  console::go_to(12, 14);
  console::print("%s", ui::message(66));
  ui::read_key();
  area.restore();
}

}  // namespace fespo
