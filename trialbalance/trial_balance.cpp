#include "trialbalance/trial_balance.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/amounts.h"
#include "app/failed_call.h"
#include "app/printout.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/screen.h"
#include "records/booked_amount.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "trialbalance/balance_print.h"
#include "trialbalance/balance_rows.h"
#include "trialbalance/balance_screen.h"
#include "trialbalance/balance_summary.h"
#include "trialbalance/class_sums.h"
#include "trialbalance/tresk_lines.h"
#include "trialbalance/tresk_state.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/pick_list.h"
#include "ui/saved_area.h"
#include "ui/screen_primitives.h"

namespace tresk {

namespace {

// A group (two-digit header) or sub-group (three-digit header) of the
// class being listed, with the sums of its posting accounts. An empty
// prefix: none is open.
struct OpenGroup {
  std::string prefix;
  std::string name;
  double debit = 0;
  double credit = 0;
  double previous = 0;

  bool is_open() const { return !prefix.empty(); }
  void reset_sums() { debit = credit = previous = 0; }
};

enum class GroupKind { subgroup, group };

bool go_back_key(int key) { return key == ui::key::up || key == ui::key::left; }

// One key read at (1, H - 3) after the question on the status row.
int ask(int line) {
  ui::status_line(line);
  console::go_to(1, ui::screen_height - 3);
  return read_answer_key();
}

// The layout from the pick list; Esc keeps the one there is.
void choose_layout() {
  TreskState& t = program();
  const ui::SavedArea saved(26, 10, 60, 18);
  const int entry = ui::pick_list_from_lines(8, 26, 10, ui::colour(979), 5, t.balance_layout + 1, line::layout_title);
  saved.restore();
  if (entry >= 1 && entry <= 4) t.balance_layout = entry - 1;
}

// Questions 1 to 3 and the layout; false when the user leaves the item.
[[nodiscard]] bool ask_questions(int& detail_choice) {
  TreskState& t = program();
  int question = 1;
  for (;;) {
    if (question == 1) {
      clear_prompt_area();
      const int key = ask(line::currency_rows_question);
      if (key == ui::key::esc || go_back_key(key)) return false;
      t.currency_choice = key;
      t.screen_page_lines = kScreenPageLines;
      question = 2;
    } else if (question == 2) {
      const int key = ask(line::summary_only_question);
      if (key == ui::key::esc) return false;
      if (go_back_key(key)) {
        question = 1;
        continue;
      }
      detail_choice = key;
      choose_layout();
      if (detail_choice == answer_letter(line::yes_summary)) return true;
      question = 3;
    } else {
      const int key = ask(line::net_amounts_question);
      if (key == ui::key::esc) return false;
      if (go_back_key(key)) {
        question = 2;
        continue;
      }
      t.net_choice = key;
      ui::status_line(-1);
      return true;
    }
  }
}

// The word for a balance against last year's: the same when the two are
// equal to the cent (their ratio need not be exactly 100 in floating
// point, 66656 / 666.56 is not), else more or less by the change.
int year_change_line(double balance, double previous, double change) {
  if (records::same_amount(balance, previous)) return line::unchanged;
  return change > 100 ? line::increase : line::decrease;
}

// The year change of a class at (40, H - 2): the percentage and the word
// for more, less or the same; blanks when there is none.
void show_class_year_change(double balance, double previous) {
  console::go_to(40, ui::screen_height - 2);
  if (balance == 0 || previous == 0) {
    ui::put_spaces(32);
    return;
  }
  const double change = balance / (previous / 100);
  show_amount(15, change);
  console::print("%% ");
  console::print("%-16s ", ui::message(year_change_line(balance, previous, change)));
}

// The class's sums and previous-year comparison on the prompt rows.
void show_class_amounts(int c) {
  TreskState& t = program();
  const auto k = static_cast<std::size_t>(c);
  const int h = ui::screen_height;
  console::go_to(40, h - 3);
  foreground(1023);
  show_amounts(15, t.class_debit[k], t.class_credit[k]);
  console::go_to(1, h - 2);
  console::print("%-32.32s", ui::message(line::previous_year));
  show_class_year_change(t.class_debit[k] - t.class_credit[k], t.class_previous[k]);
  console::go_to(72, h - 2);
  show_amount(15, t.class_previous[k]);
}

void show_class_heading(int c) {
  TreskState& t = program();
  console::go_to(1, ui::screen_height - 3);
  foreground(1022);
  console::print("%-25.25s ", t.class_names[static_cast<std::size_t>(c)].c_str());
  show_class_amounts(c);
}

// The share of a total row, "%7.2f " in its seven columns, filled with '*'
// when it does not fit.
void show_share(double share) { console::print("%s ", app::screen_plain_amount(share, 7).c_str()); }

// The total row of a group or sub-group on screen.
void show_group_total(GroupKind kind, const OpenGroup& g, double share) {
  TreskState& t = program();
  const std::string label = std::string(ui::message(line::class_total)) + " " + g.name;
  whole_colour(996);
  // Both rows put their amounts under those of the account rows (column 50),
  // so that a total row fills exactly one screen row.
  if (kind == GroupKind::subgroup) {
    if (t.balance_layout == 0) {
      console::print("%-48.48s ", label.c_str());
    } else {
      console::print("%-40.40s ", label.c_str());
      show_share(share);
    }
  } else {
    if (t.balance_layout == 0) {
      console::print("%-38.38s ", label.c_str());
    } else {
      console::print("%-30.30s ", label.c_str());
      show_share(share);
    }
    ui::put_spaces(10);
  }
  show_amounts(15, g.debit, g.credit);
  whole_colour(1010);
  ++t.screen_lines;
}

// The total row of a group or sub-group on paper, framed by the emphasis
// and title codes and ruled above (and below when there is no emphasis).
void print_group_total(GroupKind kind, const OpenGroup& g, double share) {
  TreskState& t = program();
  const bool sub = kind == GroupKind::subgroup;
  const std::string label = std::string(ui::message(line::class_total)) + " " + g.name;
  const auto rule = [sub] {
    if (sub) {
      print_margin();
      app::report_spaces(9);
      app::report_rule(106);
    } else {
      print_rule(115);
    }
    end_balance_line();
  };
  rule();
  print_margin();
  print_code(records::code_emphasis_on);
  print_code(records::code_title_on);
  if (sub) app::report_spaces(9);
  const int layout = t.balance_layout;
  if (layout == 0) {
    app::report_print(sub ? "%-46.46s " : "%-55.55s ", label.c_str());
  } else {
    app::report_print(sub ? "%-30.30s " : "%-39.39s ", label.c_str());
  }
  if (layout == 1 || layout == 2) {
    app::report_print("%8.2f ", share);
    app::report_spaces(7);
  }
  if (layout != 3) {
    print_amounts(19, g.debit, g.credit, "");
  } else {
    app::report_spaces(4);
    print_amounts(15, g.debit, g.credit, " ");
    print_amount(14, g.previous, " ");
    app::report_print("%8.2f", share);
  }
  print_code(records::code_title_off);
  print_code(records::code_emphasis_off);
  app::report_print("\n");
  end_balance_line();
  if (!code_is_set(records::code_emphasis_on)) rule();
}

// The screen pause after a full page, when the trial balance is not
// printed; false for Esc.
[[nodiscard]] bool pause_after_full_page(app::ReportTo to) {
  TreskState& t = program();
  if (to != app::ReportTo::screen || t.screen_lines <= t.screen_page_lines) return true;
  t.screen_lines = 0;
  if (wait_page_key() != ui::key::esc) return true;
  full_window();
  return false;
}

// Closes a group or sub-group with its total row; false when Esc at the
// pause ends the item.
[[nodiscard]] bool close_group(GroupKind kind, OpenGroup& g, app::ReportTo to) {
  TreskState& t = program();
  double& share = kind == GroupKind::subgroup ? t.subgroup_share : t.group_share;
  show_group_total(kind, g, share);
  if (to == app::ReportTo::printer) print_group_total(kind, g, share);
  g = OpenGroup{};
  share = 0;
  return pause_after_full_page(to);
}

// The class total block at the foot of the class's last printed page.
void print_class_total(int c) {
  TreskState& t = program();
  const auto k = static_cast<std::size_t>(c);
  const double d = t.class_debit[k];
  const double cr = t.class_credit[k];
  fill_to_page_foot();
  print_rule(115);
  print_margin();
  const int layout = t.balance_layout;
  if (layout == 0) {
    app::report_print("%-55s ", ui::message(line::total));
    print_amounts(19, d, cr, " ");
  } else if (layout != 3) {
    app::report_print("%-39.39s ", ui::message(line::total));
    app::report_print("%8.2f ", t.class_share_total);
    app::report_spaces(7);
    print_amounts(19, d, cr, " ");
  } else {
    app::report_print("%-39.39s ", ui::message(line::total));
    app::report_spaces(4);
    print_amounts(15, d, cr, " ");
    print_amount(14, t.class_previous[k], " ");
    if (records::is_zero_amount(d - cr) || t.class_previous[k] == 0) {
      app::report_print("*****.** ");
    } else {
      char change[64];
      std::snprintf(change, sizeof change, "%8.2lf", (d - cr) / (t.class_previous[k] / 100));
      app::report_print("%8s ", change);
    }
  }
  app::report_print("\n");
  for (int i = 0; i < t.printout.bottom_margin; ++i) app::report_print("\n");
  print_code(records::code_end_of_page);
}

// A posting or header account of class c from the buffer: sums, shares,
// its row on screen and on paper. False when Esc ends the item.
[[nodiscard]] bool handle_account(const std::string& number, OpenGroup& group, OpenGroup& subgroup, int c,
                                  app::ReportTo to) {
  TreskState& t = program();
  const records::AccountRecord& a = t.account;
  const auto k = static_cast<std::size_t>(c);
  const double d = a.debit_total;
  const double cr = a.credit_total;
  const double p = a.previous_year_balance;
  const std::size_t length = number.size();
  if (length == 2) {
    group = OpenGroup{number, records::slot_string(a.account_name)};
    t.group_share = 0;
  } else if (length == 3) {
    subgroup = OpenGroup{number, records::slot_string(a.account_name)};
    t.subgroup_share = 0;
  } else if (length >= 4) {
    double debit = d;
    double credit = cr;
    if (net_form()) {
      debit = d > cr ? d - cr : 0;
      credit = d > cr ? 0 : cr - d;
      t.running_balance += d - cr;
    }
    t.class_debit[k] += debit;
    t.class_credit[k] += credit;
    group.debit += debit;
    group.credit += credit;
    if (number.starts_with(subgroup.prefix)) {
      subgroup.debit += debit;
      subgroup.credit += credit;
      subgroup.previous += p;
    }
    group.previous += p;
  }
  t.account_share = percentage_of(d - cr, t.class_balance);
  if (t.balance_layout != 3) {
    t.subgroup_share += t.account_share;
    t.group_share += t.account_share;
    t.class_share_total += t.account_share;
  } else {
    t.group_share = percentage_of(group.debit - group.credit, group.previous);
    t.subgroup_share = percentage_of(subgroup.debit - subgroup.credit, subgroup.previous);
  }
  const bool currency_rows = t.currency_choice == answer_letter(line::yes);
  if (show_balance_line(to) == ui::key::esc) return false;
  if (currency_rows && show_balance_currency_line(to) == ui::key::esc) return false;
  if (to == app::ReportTo::printer) {
    print_balance_line();
    if (currency_rows && a.currency_index != 0) print_balance_currency_line();
  }
  return true;
}

// The class-end stop on the screen for a class with amounts, and for one
// whose rows since the last pause would otherwise be cleared unseen (a
// class whose accounts net to zero in the net form); none when printing;
// false for Esc.
[[nodiscard]] bool class_end_key(int c, app::ReportTo to) {
  TreskState& t = program();
  const auto k = static_cast<std::size_t>(c);
  if (to != app::ReportTo::screen) return true;
  if (t.class_debit[k] == 0 && t.class_credit[k] == 0 && t.screen_lines == 0) return true;
  ui::status_line(-1);
  foreground(1022);
  console::print("%s %s", ui::message(line::any_key_goes_on), ui::message(line::the_listing));
  const int key = ui::read_key();
  ui::status_line(-1);
  return key != ui::key::esc;
}

// The detail pass of class c; false when the item ends (Esc), the
// printout was stopped or an account could not be read (the message and
// the printout's incomplete line are written).
[[nodiscard]] bool detail_pass(int c, app::ReportTo to) {
  TreskState& t = program();
  const auto k = static_cast<std::size_t>(c);
  whole_colour(1010);
  clear_body_area();
  t.current_class = c;
  t.class_prefix_text = number_text(c);
  show_class_heading(c);
  t.class_balance = t.class_debit[k] - t.class_credit[k];
  t.class_debit[k] = 0;
  t.class_credit[k] = 0;
  t.running_balance = 0;
  body_window();
  if (to == app::ReportTo::printer) {
    t.report_heading = t.class_names[k];
    print_balance_page_header();
  }
  t.screen_lines = 0;
  OpenGroup group;
  OpenGroup subgroup;
  t.group_share = 0;
  t.subgroup_share = 0;
  t.class_share_total = 0;
  for (int j = 1; j < app::account_index.account_slot_count; ++j) {
    const std::string number = number_text(app::account_index.cells[static_cast<std::size_t>(j)].account_number);
    if (number.size() == 1) continue;
    if (subgroup.is_open() && !number.starts_with(subgroup.prefix) && !close_group(GroupKind::subgroup, subgroup, to))
      return false;
    if (group.is_open() && !number.starts_with(group.prefix) && !close_group(GroupKind::group, group, to)) return false;
    if (number[0] != t.class_prefix_text[0]) continue;
    if (const console::IoResult read = read_account(j); !read) {
      app::show_failed_call(app::FailureKind::report_read, read);
      return false;
    }
    if (!handle_account(number, group, subgroup, c, to)) {
      full_window();
      return false;
    }
  }
  if (subgroup.is_open() && !close_group(GroupKind::subgroup, subgroup, to)) return false;
  if (group.is_open() && !close_group(GroupKind::group, group, to)) return false;

  full_window();
  show_class_amounts(c);
  if (!class_end_key(c, to)) return false;
  if (to == app::ReportTo::printer) {
    print_class_total(c);
    if (console::key_available_in_loop() && ui::read_key() == ui::key::esc) {
      t.report_stopped = 1;
      full_window();
      return false;
    }
  }
  return true;
}

// Closes a printout still open when the item ends before its end.
struct PrintoutGuard {
  ~PrintoutGuard() { abandon_balance_printout(); }
};

}  // namespace

void run_trial_balance(app::ReportTo to) {
  TreskState& t = program();
  const PrintoutGuard guard;
  t.report_title = ui::message(line::trial_balance_title);
  t.report_heading = t.class_names[0];
  t.percent_title_off = 0;
  // The group and sub-group totals of the detail pass follow the order of
  // the chart: over a chart the sort could not put in order they would be
  // wrong, so the trial balance stops with the sort's message.
  if (!sort_accounts_when_unsorted()) return;
  t.class_debit[0] = 0;
  t.class_credit[0] = 0;
  t.class_previous[0] = 0;
  whole_colour(978);
  int detail_choice = 0;
  if (!ask_questions(detail_choice)) return;
  if (t.sums_consumed == 1) {
    ui::status_line(line::please_wait);
    const console::IoResult summed = sum_classes_from_file();
    ui::status_line(-1);
    if (!summed) {
      app::show_failed_call(app::FailureKind::report_read, summed);
      return;
    }
    t.sums_consumed = 0;
  }
  if (to == app::ReportTo::printer) {
    if (!open_balance_printout()) return;
    t.report_stopped = 0;
    ui::status_line(line::printing_esc_stops);
  }
  if (detail_choice != answer_letter(line::yes_summary)) {
    t.sums_consumed = 1;
    for (int c = 1; c <= 9; ++c) {
      if (!detail_pass(c, to)) return;
    }
    t.sums_consumed = 0;
  }
  show_balance_summary(to);
}

}  // namespace tresk
