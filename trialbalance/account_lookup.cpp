#include "trialbalance/account_lookup.h"

#include <cstdio>
#include <string>

#include "app/failed_call.h"
#include "app/printout.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "trialbalance/balance_print.h"
#include "trialbalance/balance_rows.h"
#include "trialbalance/balance_screen.h"
#include "trialbalance/class_sums.h"
#include "trialbalance/tresk_lines.h"
#include "trialbalance/tresk_state.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace tresk {

namespace {

constexpr const char* kNumberMask = "#######";

bool currency_rows() { return program().currency_choice == answer_letter(line::yes); }

// An empty number field at (x, H - 2); returns the key that ended it.
int edit_number(int x) {
  ui::set_edit_buffer("");
  return ui::edit_field(ui::EditStart::recall_on_enter, x, ui::screen_height - 2, kNumberMask);
}

// The account's row and currency row in the body window; false for Esc.
[[nodiscard]] bool show_rows(app::ReportTo to) {
  if (show_balance_line(to) == ui::key::esc) return false;
  return !currency_rows() || show_balance_currency_line(to) != ui::key::esc;
}

void show_list_total() {
  TreskState& t = program();
  full_window();
  show_total_line(36, t.list_debit, t.list_credit);
  foreground(1010);
}

void print_list_total_and_end() {
  TreskState& t = program();
  fill_to_page_foot();
  print_rule(115);
  print_margin();
  if (t.report_stopped == 1) {
    app::report_print("%-56s\n", ui::message(line::printing_stopped));
  } else {
    app::report_print("%-56s", ui::message(line::total));
    print_amounts(19, t.list_debit, t.list_credit, "\n");
  }
  // A failed write or close has shown the printer's message; the list
  // ends here either way.
  t.printout.end_job();
  static_cast<void>(t.printout.close());
}

// The rows of every account whose number begins with the prefix; stops at
// Esc (a pause, or a key typed while printing). False when an account could
// not be read: the list stopped with the message (and the printout with
// its incomplete line).
[[nodiscard]] bool list_matching_accounts(app::ReportTo to) {
  TreskState& t = program();
  for (int j = 1; j < app::account_index.account_slot_count; ++j) {
    if (!number_text(app::account_index.cells[static_cast<std::size_t>(j)].account_number)
             .starts_with(t.class_prefix_text))
      continue;
    if (const console::IoResult read = read_account(j); !read) {
      app::show_failed_call(app::FailureKind::report_read, read);
      return false;
    }
    t.list_debit += t.account.debit_total;
    t.list_credit += t.account.credit_total;
    if (to == app::ReportTo::printer) {
      print_balance_line();
      if (currency_rows() && t.account.currency_index != 0) print_balance_currency_line();
      if (console::key_available_in_loop() && ui::read_key() == ui::key::esc) {
        t.report_stopped = 1;
        return true;
      }
    }
    if (!show_rows(to)) return true;
  }
  return true;
}

}  // namespace

void show_account_balance() {
  TreskState& t = program();
  const int h = ui::screen_height;
  whole_colour(996);
  clear_prompt_area();
  whole_colour(1010);
  clear_body_area();
  t.screen_lines = 0;
  t.screen_page_lines = kScreenPageLines;
  ui::status_line(line::currency_rows_question);
  t.currency_choice = read_answer_key();
  if (t.currency_choice == ui::key::esc) return;
  int slot = -1;
  while (slot < 0) {
    ui::status_line(line::account_number_prompt);
    if (edit_number(1) == ui::key::esc) return;
    std::snprintf(t.lookup_number_text.data(), t.lookup_number_text.size(), "%s", ui::edit_buffer);
    slot = find_account_slot();
    if (slot < 0) ui::show_message(ui::message(line::account_not_found));
  }
  if (const console::IoResult read = read_account(slot); !read) {
    app::show_failed_call(app::FailureKind::report_read, read);
    return;
  }
  foreground(1023);
  body_window();
  // One account's rows on the screen, for either item: two rows never
  // fill a page.
  const bool shown = show_rows(app::ReportTo::screen);
  full_window();
  if (!shown) return;
  const records::AccountRecord& a = t.account;
  console::go_to(1, h - 2);
  foreground(1023);
  console::print("%-7ld ", static_cast<long>(a.account_number));
  console::print("%-27.27s ", records::slot_string(a.account_name).c_str());
  console::go_to(40, h - 2);
  show_amounts(14, a.debit_total, a.credit_total);
  foreground(1010);
}

int list_accounts_by_prefix(app::ReportTo to) {
  TreskState& t = program();
  const bool printing = to == app::ReportTo::printer;
  t.percent_title_off = answer_letter(line::yes_summary);
  t.report_title = ui::message(line::accounts_by_number);
  t.report_heading = ui::message(line::accounts_by_number);
  t.report_stopped = 0;
  // The list's totals do not depend on the order: it goes on in the order
  // the file has when the sort could not be done (the sort said why).
  static_cast<void>(sort_accounts_when_unsorted());
  t.list_debit = 0;
  t.list_credit = 0;
  t.screen_lines = 0;
  whole_colour(1010);
  clear_body_area();
  whole_colour(996);
  clear_prompt_area();
  for (;;) {
    ui::status_line(line::currency_rows_question);
    t.currency_choice = read_answer_key();
    if (t.currency_choice == ui::key::esc) return 0;
    t.screen_page_lines = kScreenPageLines;
    ui::status_line(line::number_prefix_prompt);
    const int key = edit_number(2);
    if (key == ui::key::esc) return 0;
    if (key == ui::key::up || key == ui::key::left || ui::edit_buffer[0] == '\0') continue;
    break;
  }
  t.current_class = static_cast<int>(records::parse_long(ui::edit_buffer));
  t.class_prefix_text = ui::edit_buffer;
  foreground(1023);
  if (printing) {
    if (!open_balance_printout()) return 0;
    t.report_stopped = 0;
    print_balance_page_header();
  }
  body_window();
  if (!list_matching_accounts(to)) return 0;
  show_list_total();
  if (printing) print_list_total_and_end();
  return 0;
}

}  // namespace tresk
