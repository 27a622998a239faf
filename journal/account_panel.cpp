#include "journal/account_panel.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/amounts.h"
#include "app/failed_call.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace journal {
namespace {

bool is_foreign_currency(int index) { return index >= 1 && index <= 11; }

using app::currency_text;

// A date as DDMMYY ("%06ld ") or seven blanks for none.
void print_short_date(records::PackedDate date) {
  if (date == 0) {
    ui::put_spaces(7);
  } else {
    console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(date)));
  }
}

// A share in percent: the grouped value in three columns and '%', or the
// overflow text where it does not fit them (from 1000 on, or -100 and
// below), never a share with digits cut off.
void print_share(double share, const char* overflow) {
  const char* text = app::format_amount("%3.0f", share);
  if (share < 1000 && std::strlen(text) <= 3) {
    console::print("%3s%%", text);
  } else {
    console::print("%s", overflow);
  }
}

// A month's movement in the month window: "%6.0f " at its column. It may
// take the blank after it, which the next month's figure leaves; a wider
// one fills its six columns with '*' rather than lose digits under the
// next.
void print_month_figure(double movement) {
  char text[64];
  if (std::snprintf(text, sizeof text, "%6.0f ", movement) <= 8) {
    console::print("%s", text);
  } else {
    console::print("****** ");
  }
}

// The columns of a chain end or count at the end of a panel row: six
// ("%6ld"), or seven for one that needs them; beyond seven digits those
// seven are filled with '*'.
int end_number_width(long n) { return app::decimal_length(n) > 6 ? 7 : 6; }

// The number at the end of the row, in its columns.
void print_end_number(long n, int row) {
  const int width = end_number_width(n);
  console::go_to(ui::screen_width - width + 1, row);
  console::print("%s", app::screen_number(n, width).c_str());
}

// A figure in `width` columns ending one blank before the number at the
// end of the row: at column `x`, or one column further left where the
// number takes seven columns.
void print_figure_before_end_number(double figure, int x, int width, long n, int row) {
  console::go_to(x - (end_number_width(n) - 6), row);
  console::print("%s ", app::screen_amount(figure, width).c_str());
}

// The account's balance: its debit total less its credit total.
double account_balance(const records::AccountRecord& account) { return account.debit_total - account.credit_total; }

// A panel whose account could not be read stays empty, and the message
// names the file and the reason: the figures of an empty record must not pass for the
// account's.
void say_panel_not_read(const console::IoResult& failure) {
  app::show_failed_call(journal::line::account_not_shown, failure);
}

// Row r0 of a panel: the last debit date, the name, the rate of a foreign
// currency, the home currency, the balance and the first entry; with
// takes_currency, the entry's side currency becomes the account's.
void draw_name_row(int side, bool takes_currency, int r0) {
  records::JournalRecord& entry = vosk.current_entry;
  const records::AccountRecord& account = vosk.current_account;
  const int currency = account.currency_index;
  const long side_account = side == 0 ? entry.debit_account : entry.credit_account;
  console::go_to(1, r0);
  console::set_foreground(ui::colour(1010));
  print_short_date(account.last_debit_date);
  console::set_foreground(ui::colour(1023));
  console::print("%-40.40s ", side_account == 0 ? ui::message(line::suspense_no_account)
                                                : records::slot_string(account.account_name).c_str());
  if (is_foreign_currency(currency)) {
    // The rate's thirteen columns end one blank before the currency code
    // at column 69, so that a rate of six integer digits is not glued to
    // it; one wider than the rate field takes fills them with '*'.
    console::go_to(55, r0);
    console::set_foreground(ui::colour(1013));
    console::print("%s", app::screen_plain_amount(records::currency_rate(ui::company_record, currency), 13, 6).c_str());
  }
  if (takes_currency) (side == 0 ? entry.debit_currency : entry.credit_currency) = account.currency_index;
  console::go_to(69, r0);
  console::set_foreground(ui::colour(1022));
  console::print("%-3s ", currency_text(0).c_str());
  console::set_foreground(ui::colour(1011));
  print_figure_before_end_number(account_balance(account), 74, 16, account.first_entry, r0);
  print_end_number(account.first_entry, r0);
}

// Row r1: the last credit date, the codes, the balance in a foreign
// currency with its code, and the last entry.
void draw_codes_row(int r1) {
  const records::AccountRecord& account = vosk.current_account;
  const int currency = account.currency_index;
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
    console::print("%s ", app::screen_amount(account.debit_total_cur - account.credit_total_cur, 15).c_str());
    console::go_to(65, r1);
    console::set_foreground(ui::colour(1022));
    console::print("%-3s ", currency_text(currency).c_str());
  }
  console::set_foreground(ui::colour(1011));
  print_end_number(account.last_entry, r1);
}

// Row r2: the months before the entry's month, the month's share of its
// reference, the month's movement, the balance's share of the previous
// year, the previous-year balance and the movement count. The entry's
// month becomes the program's month_index.
void draw_months_row(int r2) {
  const records::AccountRecord& account = vosk.current_account;
  const int month = records::date_month(vosk.current_entry.entry_date);
  vosk.month_index = month - 1;
  const int m = vosk.month_index;
  const bool month_known = month >= 1 && month <= 12;
  if (month_known) {
    for (int k = 0; k < 4; ++k) {
      const int shown = m + k - 4;
      if (shown < 0 || shown > 11) continue;
      console::go_to(2 + 7 * k, r2);
      print_month_figure(account.monthly_movement[shown]);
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
    console::print("%s", app::screen_amount(v, 14).c_str());
  }
  console::go_to(55, r2);
  const double previous = account.previous_year_balance / 100;
  if (previous != 0) {
    print_share(account_balance(account) / previous, "***%");
  } else {
    ui::put_spaces(4);
  }
  if (account.previous_year_balance != 0)
    print_figure_before_end_number(account.previous_year_balance, ui::screen_width - 21, 15, account.movement_count,
                                   r2);
  print_end_number(account.movement_count, r2);
}

// The panel of side `side` for the account record panel_slot, on its three
// rows; with takes_currency, the entry's side currency becomes the
// account's.
console::IoResult draw_account_panel(int side, bool takes_currency) {
  const int r0 = ui::screen_height - 7 + 3 * side;
  console::IoResult read = records::read_record(vosk.files.accounts, vosk.current_account, vosk.panel_slot);
  console::set_attribute(ui::colour(1011));
  console::set_window(1, r0, ui::screen_width, r0 + 2);
  console::clear_window();
  console::reset_window();
  if (!read) {
    say_panel_not_read(read);
    return read;
  }
  draw_name_row(side, takes_currency, r0);
  draw_codes_row(r0 + 1);
  draw_months_row(r0 + 2);
  return read;
}

}  // namespace

console::IoResult show_account_panel(int side) { return draw_account_panel(side, true); }

void show_posted_account_panel(int side, int slot) {
  vosk.panel_slot = slot;
  // What the form set stays the entry's; a panel that cannot be read has
  // said so.
  static_cast<void>(draw_account_panel(side, false));
}

}  // namespace journal
