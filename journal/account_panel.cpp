#include "journal/account_panel.h"

#include "app/amounts.h"
#include "console/screen.h"
#include "journal/vosk_state.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace journal {
namespace {

bool is_foreign_currency(int index) { return index >= 1 && index <= 11; }

std::string currency_text(int index) {
  return std::string(records::currency_code(ui::company_record, index));
}

// A date as DDMMYY ("%06ld ") or seven blanks for none.
void print_short_date(records::PackedDate date) {
  if (date == 0) {
    ui::put_spaces(7);
  } else {
    console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(date)));
  }
}

// A share in percent: three characters of the grouped value and '%', or
// the overflow text from 1000 on.
void print_share(double share, const char* overflow) {
  if (share < 1000) {
    console::print("%3.3s%%", app::format_amount("%3.0f", share));
  } else {
    console::print("%s", overflow);
  }
}

}  // namespace

console::IoResult show_account_panel(int side) {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  const int r0 = h - 7 + 3 * side;
  const int r1 = r0 + 1;
  const int r2 = r0 + 2;
  records::JournalRecord& entry = vosk.current_entry;
  records::AccountRecord& account = vosk.current_account;

  console::IoResult read = records::read_record(vosk.files.accounts, account, vosk.panel_slot);
  console::set_attribute(ui::colour(1011));
  console::set_window(1, r0, w, r2);
  console::clear_window();
  console::reset_window();

  const double balance = account.debit_total - account.credit_total;
  const int currency = account.currency_index;
  const long side_account = side == 0 ? entry.debit_account : entry.credit_account;

  // Row r0: last debit date, name, rate, home currency, balance, first entry.
  console::go_to(1, r0);
  console::set_foreground(ui::colour(1010));
  print_short_date(account.last_debit_date);
  console::set_foreground(ui::colour(1023));
  console::print("%-40.40s ", side_account == 0 ? ui::message(49)
                                                : records::slot_string(account.account_name).c_str());
  if (is_foreign_currency(currency)) {
    console::go_to(56, r0);
    console::set_foreground(ui::colour(1013));
    console::print("%13.6lf", records::currency_rate(ui::company_record, currency));
  }
  if (side == 0) {
    entry.debit_currency = account.currency_index;
  } else {
    entry.credit_currency = account.currency_index;
  }
  console::go_to(69, r0);
  console::set_foreground(ui::colour(1022));
  console::print("%-3s ", currency_text(0).c_str());
  console::go_to(74, r0);
  console::set_foreground(ui::colour(1011));
  console::print("%16.16s ", app::format_amount("%16.2lf", balance));
  console::print("%6ld", static_cast<long>(account.first_entry));

  // Row r1: last credit date, codes, currency balance and code, last entry.
  console::go_to(1, r1);
  console::set_foreground(ui::colour(1010));
  print_short_date(account.last_credit_date);
  console::set_foreground(ui::colour(1011));
  console::print("%-2d ", account.category_code);
  console::set_foreground(ui::colour(1013));
  console::print("%-2d ", account.second_code);
  console::set_foreground(ui::colour(1010));
  console::print("%-2d ", account.third_code);
  console::print("%1d ", account.default_vat_code);
  if (is_foreign_currency(currency)) {
    console::go_to(39, r1);
    console::set_foreground(ui::colour(1023));
    console::print("%15.15s ", app::format_amount("%15.2lf", account.debit_total_cur - account.credit_total_cur));
    console::go_to(65, r1);
    console::set_foreground(ui::colour(1022));
    console::print("%-3s ", currency_text(currency).c_str());
  }
  console::go_to(w - 5, r1);
  console::set_foreground(ui::colour(1011));
  console::print("%6ld", static_cast<long>(account.last_entry));

  // Row r2: the months before the entry's month, the month's share of its
  // reference, the month's movement, the balance's share of the previous
  // year, the previous-year balance and the movement count.
  const int month = records::date_month(entry.entry_date);
  vosk.month_index = month - 1;
  const int m = vosk.month_index;
  const bool month_known = month >= 1 && month <= 12;
  if (month_known) {
    for (int k = 0; k < 4; ++k) {
      const int shown = m + k - 4;
      if (shown < 0 || shown > 11) continue;
      console::go_to(2 + 7 * k, r2);
      console::print("%6.0f ", static_cast<double>(account.monthly_movement[shown]));
    }
  }
  console::set_foreground(ui::colour(1014));
  if (month_known) {
    const double v = account.monthly_movement[m];
    const double reference = account.monthly_reference[m] / 100;
    console::go_to(35, r2);
    if (reference != 0) {
      print_share(v / reference, "***% ");
    } else {
      ui::put_spaces(6);
    }
    console::go_to(40, r2);
    console::print("%14.14s", app::format_amount("%14.2lf", v));
  }
  console::go_to(55, r2);
  const double previous = account.previous_year_balance / 100;
  if (previous != 0) {
    print_share(balance / previous, "***%");
  } else {
    ui::put_spaces(4);
  }
  if (account.previous_year_balance != 0) {
    console::go_to(w - 21, r2);
    console::print("%15.15s ", app::format_amount("%15.2lf", account.previous_year_balance));
  }
  console::go_to(w - 5, r2);
  console::print("%6d", account.movement_count);
  return read;
}

void show_posted_account_panel(int side, int slot) {
  vosk.panel_slot = slot;
  static_cast<void>(show_account_panel(side));
}

}  // namespace journal
