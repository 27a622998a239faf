#include "accounts/account_rows.h"

#include <algorithm>
#include <string>

#include "accounts/frame.h"
#include "accounts/voridi_state.h"
#include "app/amounts.h"
#include "app/failed_call.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"

namespace voridi {

namespace {

void foreground(int k) { console::set_foreground(ui::colour(k)); }

using app::currency_text;

// A total in its 14 columns and a blank; a total too wide fills them with '*'.
void amount_column(double value) { console::print("%s ", app::screen_amount(value, 14).c_str()); }

// The columns the number and the codes of an account need beyond their
// fields: the number has seven, the codes two (the VAT code one). The
// forms keep within them; a file may hold wider codes, whose columns the
// row takes from the name.
struct CodeColumns {
  int number, category, third, second, vat;
  int beyond() const { return number - 7 + category - 2 + third - 2 + second - 2 + vat - 1; }
};

CodeColumns code_columns(const records::AccountRecord& a) {
  auto columns = [](long value, int width) { return std::max(width, app::decimal_length(value)); };
  return {columns(a.account_number, 7), columns(a.category_code, 2), columns(a.third_code, 2),
          columns(a.second_code, 2), columns(a.default_vat_code, 1)};
}

// The number, the category code and the name (in name_width columns, cut
// to them), each in its colour and followed by a blank.
void number_category_name(const records::AccountRecord& a, const CodeColumns& c, int name_width) {
  foreground(1023);
  console::print("%-*ld ", c.number, static_cast<long>(a.account_number));
  foreground(1011);
  console::print("%-*d ", c.category, a.category_code);
  foreground(1018);
  console::print("%-*.*s ", name_width, name_width, records::slot_string(a.account_name).c_str());
}

}  // namespace

void show_account_row(int slot) {
  const records::AccountRecord& a = voridi.account_buffer;
  const int w = ui::screen_width;
  const int digits = number_digits(a.account_number);
  const CodeColumns c = code_columns(a);
  if (digits < 4) {
    // A header's row has no codes but the category: its wider columns come
    // off the blanks before the slot.
    int wanted = c.number - 7 + c.category - 2;
    const int name_width = app::give_columns(62, wanted);
    console::set_attribute(ui::colour(digits == 1 ? 985 : 986));
    number_category_name(a, c, name_width);
    ui::put_spaces(app::give_columns(w - 78, wanted));
  } else if (voridi.detailed_layout) {
    int wanted = c.beyond();
    number_category_name(a, c, app::give_columns(31, wanted));
    foreground(1011);
    console::print("%*d %*d %*d ", c.third, a.third_code, c.second, a.second_code, c.vat, a.default_vat_code);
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
    int wanted = c.number - 7 + c.category - 2;
    number_category_name(a, c, app::give_columns(31, wanted));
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
  // Record numbers of seven digits (the chain ends), a movement count of
  // five and the spare numbers a file may hold take the columns they need
  // beyond their fields from the blanks of the row: first those before it,
  // then those before the totals, then those after them.
  const long numbers[] = {a.spare_numbers[0], a.spare_numbers[1], a.first_entry, a.last_entry};
  int widths[4];
  int wanted = 0;
  for (int i = 0; i < 4; ++i) {
    widths[i] = std::max(5, app::decimal_length(numbers[i]));
    wanted += widths[i] - 5;
  }
  const int count_width = std::max(4, app::decimal_length(a.movement_count));
  wanted += count_width - 4;
  const int leading = app::give_columns(w - 83, wanted);
  const int middle = app::give_columns(w - 89, wanted);
  const int trailing = app::give_columns(5, wanted);
  ui::put_spaces(leading);
  foreground(1013);
  console::print("%-8.8s ", records::slot_string(a.spare_text).c_str());
  foreground(1009);
  console::print("%-*ld %-*ld ", widths[0], numbers[0], widths[1], numbers[1]);
  foreground(1012);
  console::print("%-*ld %-*ld ", widths[2], numbers[2], widths[3], numbers[3]);
  foreground(1016);
  console::print("%-*d ", count_width, a.movement_count);
  foreground(1022);
  console::print("%-3s ", currency_text(a.currency_index).c_str());
  ui::put_spaces(middle);
  foreground(1014);
  amount_column(a.debit_total_cur);
  console::print("%s", app::screen_amount(a.credit_total_cur, 14).c_str());
  ui::put_spaces(trailing);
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
    app::show_failed_call(app::FailureKind::read, read);
    return;
  }
  console::set_attribute(attr);
  show_account_row(record);
}

}  // namespace voridi
