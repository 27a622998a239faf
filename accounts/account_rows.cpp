#include "accounts/account_rows.h"

#include <string>

#include "accounts/frame.h"
#include "accounts/voridi_state.h"
#include "app/amounts.h"
#include "app/read_failure.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"

namespace voridi {

namespace {

void foreground(int k) { console::set_foreground(ui::colour(k)); }

using app::currency_text;

void amount_column(double value) { console::print("%14s ", app::format_amount("%14.2lf", value)); }

// The number, the category code and the name, each in its colour.
void number_category_name(const records::AccountRecord& a, const char* name_format) {
  foreground(1023);
  console::print("%-7ld ", static_cast<long>(a.account_number));
  foreground(1011);
  console::print("%-2d ", a.category_code);
  foreground(1018);
  console::print(name_format, records::slot_string(a.account_name).c_str());
}

}  // namespace

void show_account_row(int slot) {
  const records::AccountRecord& a = voridi.account_buffer;
  const int w = ui::screen_width;
  const int digits = number_digits(a.account_number);
  if (digits < 4) {
    console::set_attribute(ui::colour(digits == 1 ? 985 : 986));
    number_category_name(a, "%-62s ");
    ui::put_spaces(w - 78);
  } else if (voridi.detailed_layout) {
    number_category_name(a, "%-31.31s ");
    foreground(1011);
    console::print("%2d %2d %1d ", a.third_code, a.second_code, a.default_vat_code);
    foreground(1022);
    console::print("%-3s ", currency_text(0).c_str());
    if (a.linked_account != 0) {
      // As wide as the totals, so the rows after it stay in step.
      foreground(1018);
      console::print("%7ld ", static_cast<long>(a.linked_account));
      ui::put_spaces(29);
    } else {
      foreground(1023);
      ui::put_spaces(7);
      amount_column(a.debit_total);
      amount_column(a.credit_total);
    }
  } else {
    number_category_name(a, "%-31.31s ");
    foreground(1022);
    ui::put_spaces(7);
    console::print("%-3s ", currency_text(a.currency_index).c_str());
    ui::put_spaces(w - 58);
  }
  foreground(1011);
  console::print("%4d", slot);
  console::set_attribute(ui::colour(1010));
}

void show_account_detail_row() {
  const records::AccountRecord& a = voridi.account_buffer;
  const int w = ui::screen_width;
  ui::put_spaces(w - 83);
  foreground(1013);
  console::print("%-8.8s ", records::slot_string(a.spare_text).c_str());
  foreground(1009);
  console::print("%-5ld %-5ld ", static_cast<long>(a.spare_numbers[0]), static_cast<long>(a.spare_numbers[1]));
  foreground(1012);
  console::print("%-5ld %-5ld ", static_cast<long>(a.first_entry), static_cast<long>(a.last_entry));
  foreground(1016);
  console::print("%-4d ", a.movement_count);
  foreground(1022);
  console::print("%-3s ", currency_text(a.currency_index).c_str());
  ui::put_spaces(w - 89);
  foreground(1014);
  console::print("%14s ", app::format_amount("%14.2lf", a.debit_total_cur));
  console::print("%14s     ", app::format_amount("%14.2lf", a.credit_total_cur));
  console::set_attribute(ui::colour(960));
}

void show_record_row(int record, int y, int attr) {
  console::go_to(1, y);
  console::set_attribute(attr);
  if (record < 1) {
    ui::put_spaces(ui::screen_width);
    console::set_attribute(ui::colour(1010));
    return;
  }
  // A record that cannot be read shows as a blank row, says so with the
  // file's name, and leaves the buffer (and what the form offers from it)
  // as it was.
  const records::AccountRecord kept = voridi.account_buffer;
  if (const console::IoResult read = read_account(record); !read) {
    voridi.account_buffer = kept;
    ui::put_spaces(ui::screen_width);
    console::set_attribute(ui::colour(1010));
    app::show_read_failure(read);
    return;
  }
  console::set_attribute(attr);
  show_account_row(record);
}

}  // namespace voridi
