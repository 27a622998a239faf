// The account list on the screen (item 4) or the printer (item 5): three
// yes/no questions and two filters, the rows, and the debit and credit
// totals with the balance check.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "accounts/account_print.h"
#include "accounts/account_rows.h"
#include "accounts/frame.h"
#include "accounts/operations.h"
#include "accounts/voridi_lines.h"
#include "accounts/voridi_state.h"
#include "app/account_frame.h"
#include "app/amounts.h"
#include "app/failed_call.h"
#include "app/printout.h"
#include "console/console.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace voridi {

namespace {

struct ListChoices {
  bool second_rows = false;   // answer 1 was no
  bool leave_headers_out = false;  // answer 2 was no
  std::string prefix;         // the number prefix, empty = all
  bool category_filter = false;
  int category = 0;
};

bool is_back(int key) { return key == ui::key::up || key == ui::key::left; }

enum class [[nodiscard]] Answer { no, yes, back, leave };

Answer ask_key(int prompt_line) {
  ui::status_line(prompt_line);
  const int key = ui::read_key();
  if (key == ui::key::esc) return Answer::leave;
  if (is_back(key)) return Answer::back;
  const int upper = key < 256 ? std::toupper(key) : key;
  return upper == static_cast<unsigned char>(voridi.no_letter) ? Answer::no : Answer::yes;
}

// The five questions in order; false when the list is left.
[[nodiscard]] bool ask_questions(ListChoices& c) {
  app::clear_list_band();
  // The questions are asked in the status band, where an earlier list
  // leaves its totals and answers.
  app::clear_status_band();
  console::set_attribute(ui::colour(1010));
  const int row = ui::screen_height - 2;
  int question = 1;
  while (question <= 5) {
    if (question <= 3) {
      const Answer a = ask_key(question == 1   ? line::short_rows_question
                       : question == 2 ? line::class_and_group_question
                                       : line::detailed_layout_question);
      if (a == Answer::leave || (a == Answer::back && question == 1)) return false;
      if (a == Answer::back) {
        --question;
        continue;
      }
      if (question == 1) c.second_rows = a == Answer::no;
      if (question == 2) c.leave_headers_out = a == Answer::no;
      if (question == 3) voridi.detailed_layout = a != Answer::no;
      ++question;
      continue;
    }
    ui::status_line(question == 4 ? line::number_prefix_prompt : line::category);
    console::set_attribute(ui::colour(1010));
    ui::set_edit_buffer("");
    const int key = question == 4 ? ui::edit_field(ui::EditStart::recall_on_enter, 1, row, "#######") : ui::edit_field(ui::EditStart::recall_on_enter, 9, row, "##");
    if (key == ui::key::esc) return false;
    if (is_back(key)) {
      --question;
      continue;
    }
    if (question == 4) {
      c.prefix = ui::edit_buffer;
      ui::print_at(1, row, ui::colour(1010), "%-7s", c.prefix.c_str());
    } else {
      c.category_filter = ui::edit_buffer[0] != '\0';
      c.category = static_cast<int>(records::parse_long(ui::edit_buffer));
    }
    ++question;
  }
  return true;
}

void set_list_window(bool printing) {
  console::set_window(1, 5, ui::screen_width, ui::screen_height - (printing ? 5 : 4));
}

// The totals on the screen: difference, debit and credit, each in 15
// columns, filled with '*' when too wide for them.
void show_totals(double debit, double credit) {
  const int row = ui::screen_height - 3;
  ui::print_at(1, row, ui::colour(1022), "%s", ui::message(line::difference_debit_credit));
  ui::print_at(28, row, ui::colour(1023), "%s %s %s", app::screen_amount(debit - credit, 15).c_str(),
               app::screen_amount(debit, 15).c_str(), app::screen_amount(credit, 15).c_str());
}

// The printed totals at the foot of the last page, then the end of job.
void print_totals(app::Printout& printout, double debit, double credit, int listed) {
  while (printout.line_counter < printout.page_length - (printout.bottom_margin + 1)) {
    app::report_print("\n");
    ++printout.line_counter;
  }
  printout.write_margin();
  app::report_rule(115);
  printout.write_margin();
  if (voridi.detailed_layout) {
    app::report_print("%-46s ", ui::message(line::totals));
    for (double value : {debit, credit, debit - credit})
      app::report_print("%20s ", app::format_amount("%20.2lf", value));
    app::report_print("%5d\n", listed);
  } else {
    app::report_print("\n");
  }
  // A printout that cannot be finished shows the printer's message.
  printout.end_job();
  static_cast<void>(printout.close());
}

}  // namespace

void list_accounts(app::ReportTo to) {
  const bool printing = to == app::ReportTo::printer;
  ListChoices c;
  if (!ask_questions(c)) return;

  app::Printout printout;
  printout.page_header = print_accounts_page_header;
  printout.continuation_line = line::continued;
  if (printing) {
    if (!printout.open()) return;
    printout.start_job();
    printout.write_page_header();
    ui::status_line(line::printing_esc_stops);
  }
  set_list_window(printing);
  const int page_rows = ui::screen_height - 9;
  int rows = 0;
  int listed = 0;
  bool stopped = false;
  double debit = 0;
  double credit = 0;
  for (int j = 1; j < slot_count(); ++j) {
    // An account that cannot be read stops the list: no totals are shown
    // or printed for part of the chart, and a printout ends saying it is
    // incomplete.
    if (const console::IoResult read = read_account(j); !read) {
      app::show_failed_call(app::FailureKind::report_read, read);
      return;
    }
    const records::AccountRecord& a = voridi.account_buffer;
    char number[24];
    std::snprintf(number, sizeof number, "%ld", static_cast<long>(a.account_number));
    if (!c.prefix.empty() && std::strncmp(number, c.prefix.c_str(), c.prefix.size()) != 0) continue;
    if (c.leave_headers_out && std::strlen(number) < 4) continue;
    debit += a.debit_total;
    credit += a.credit_total;
    if (c.category_filter && c.category != a.category_code) continue;

    console::set_attribute(ui::colour(1010));
    show_account_row(j);
    ++rows;
    if (c.second_rows && voridi.detailed_layout) {
      show_account_detail_row();
      ++rows;
    }
    if (!printing) {
      if (rows >= page_rows) {
        rows = 0;
        console::reset_window();
        ui::status_line(line::any_key_goes_on);
        if (ui::read_key() == ui::key::esc) return;
        app::clear_list_band();
        set_list_window(printing);
      }
      continue;
    }
    if (console::key_available_in_loop() && ui::read_key() == ui::key::esc) {
      stopped = true;
      break;
    }
    print_account_line(printout, j);
    ++listed;
    printout.end_line();
    if (c.second_rows && voridi.detailed_layout && std::strlen(number) >= 4 && a.currency_index > 0) {
      print_account_currency_line(printout);
      printout.end_line();
    }
  }
  console::reset_window();
  show_totals(debit, credit);
  if (c.prefix.empty() && !stopped && std::fabs(debit - credit) > 0.009)
    ui::show_message(ui::message(line::debit_credit_differ));
  if (printing) print_totals(printout, debit, credit, listed);
}

}  // namespace voridi
