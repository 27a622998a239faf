#include "statements/quorvent/balance_sheet.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/amounts.h"
#include "app/failed_call.h"
#include "app/printout.h"
#include "app/row_fields.h"
#include "console/console.h"
#include "console/screen.h"
#include "records/account_index.h"
#include "records/company_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "statements/quorvent/balance_period.h"
#include "statements/quorvent/quorvent_lines.h"
#include "statements/quorvent/quorvent_page_header.h"
#include "statements/quorvent/quorvent_screen.h"
#include "statements/quorvent/quorvent_state.h"
#include "statements/shared/run_support.h"
#include "statements/shared/statement_print.h"
#include "statements/shared/statement_state.h"
#include "ui/date_field.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/pick_list.h"
#include "ui/saved_area.h"
#include "ui/screen_primitives.h"

namespace statements {
namespace {

constexpr int kRuleWidth = 115;
constexpr int kLastMonth = 12;
constexpr int kScreenPageRows = 15;

bool printing_mode(BalanceMode mode) { return mode == BalanceMode::year_printed || mode == BalanceMode::period_printed; }
bool period_mode(BalanceMode mode) {
  return mode == BalanceMode::period_on_screen || mode == BalanceMode::period_printed;
}

using app::currency_text;

void print_amount(const char* field, const char* format, double value) {
  app::report_print(field, app::format_amount(format, value));
}

// An amount in a screen field of `width` columns and a blank; filled with
// '*' where its digits do not fit.
void show_amount(double value, int width, int precision = 2) {
  console::print("%s ", app::screen_amount(value, width, precision).c_str());
}

void margin() { state.print.write_margin(); }

// --- The questions ----------------------------------------------------------

enum class Ask { month, from_date, to_date, journal_code, question, done, end };

// The period dialog (period modes) and the question whether to leave the
// class listing out. False when Esc ended the report.
[[nodiscard]] bool ask_balance_questions(bool period, bool& listing_left_out) {
  Ask ask = period ? Ask::month : Ask::question;
  for (;;) {
    switch (ask) {
      case Ask::month: {
        show_prompt_line(quorvent::line::month_prompt);
        ui::set_edit_buffer("");
        const int key = ui::edit_field(ui::EditStart::recall_on_enter, 2, 22, "##");
        if (key == ui::key::esc) return false;
        if (is_back_key(key)) break;
        const long month = records::parse_long(ui::edit_buffer);
        // No entry lies in a month above 12: such a month is asked again.
        if (month > kLastMonth) {
          console::ring_bell();
          break;
        }
        state.report_month = static_cast<int>(month);
        ask = month != 0 ? Ask::journal_code : Ask::from_date;
        break;
      }
      case Ask::from_date: {
        show_prompt_line(quorvent::line::from_date_open_prompt);
        const int key = ui::date_field(ui::DateMode::edit, &state.report_from_date, 2, 22);
        if (key == ui::key::esc) return false;
        ask = is_back_key(key) ? Ask::month : Ask::to_date;
        break;
      }
      case Ask::to_date: {
        show_prompt_line(quorvent::line::to_date_open_prompt);
        const int key = ui::date_field(ui::DateMode::edit, &state.report_to_date, 11, 22);
        if (key == ui::key::esc) return false;
        ask = is_back_key(key) ? Ask::from_date : Ask::journal_code;
        break;
      }
      case Ask::journal_code: {
        show_prompt_line(quorvent::line::balance_analysis_code_prompt);
        ui::set_edit_buffer("");
        const int key = ui::edit_field(ui::EditStart::recall_on_enter, 2, 23, "##");
        if (key == ui::key::esc) return false;
        if (is_back_key(key)) {
          ask = state.report_month == 0 ? Ask::to_date : Ask::month;
          break;
        }
        state.report_journal_code = static_cast<int>(records::parse_long(ui::edit_buffer));
        ask = Ask::question;
        break;
      }
      case Ask::question: {
        show_prompt_line(quorvent::line::summary_only_question);
        console::go_to(2, 23);
        const int key = upper_key(ui::read_key());
        if (key == ui::key::esc) return false;
        if (is_back_key(key)) {
          // The whole year takes no period limits: the question stays.
          if (period) ask = Ask::to_date;
          break;
        }
        listing_left_out = key == static_cast<unsigned char>(ui::message(quorvent::line::yes)[0]);
        return true;
      }
      case Ask::done:
      case Ask::end:
        return ask == Ask::done;
    }
  }
}

// --- The class listing of the period modes -------------------------------------

void show_account_row(const records::AccountRecord& a, int slot) {
  const double balance = a.period_debit - a.period_credit;
  console::set_attribute(ui::colour(1023));
  console::print("%-7ld ", static_cast<long>(a.account_number));
  console::set_attribute(ui::colour(1010));
  console::print("%-20.20s ", records::slot_string(a.account_name).c_str());
  console::set_attribute(ui::colour(1022));
  console::print("%-3s ", currency_text(a.currency_index).c_str());
  console::set_attribute(ui::colour(1015));
  show_amount(a.period_debit, 14);
  show_amount(a.period_credit, 14);
  console::set_attribute(ui::colour(balance >= 0 ? 1017 : 1012));
  show_amount(balance, 14);
  console::set_attribute(ui::colour(1011));
  console::print("%5ld\n\r", static_cast<long>(slot));
}

void print_account_row(const records::AccountRecord& a) {
  margin();
  app::report_print("%-8ld ", static_cast<long>(a.account_number));
  app::report_print("%-31.31s ", records::slot_string(a.account_name).c_str());
  app::report_spaces(11);
  app::report_print("%-3s ", currency_text(a.currency_index).c_str());
  print_amount("%19s ", "%19.2lf", a.period_debit);
  print_amount("%19s ", "%19.2lf", a.period_credit);
  print_amount("%19s\n", "%19.2lf", a.period_debit - a.period_credit);
}

void clear_work_window(int colour) {
  console::set_attribute(ui::colour(colour));
  set_list_window();
  console::clear_window();
}

void start_balance_page() {
  state.print.line_counter = state.print.top_margin + 10;
  ++state.print.page_number;
  print_report_page_header(PageHeaderKind::balance, state.print.page_number);
}

void fill_to_page_end() {
  const app::Printout& p = state.print;
  while (state.print.line_counter < p.page_length - p.bottom_margin - 1) {
    app::report_print("\n");
    ++state.print.line_counter;
  }
}

void blank_lines(int n) {
  for (int i = 0; i < n; ++i) app::report_print("\n");
}

void print_class_total(int k, const BalanceSums& sums) {
  const auto c = static_cast<std::size_t>(k);
  fill_to_page_end();
  print_rule_between_margins();
  app::report_print("%-55.55s ", ui::message(quorvent::line::total));
  print_amount("%19s ", "%19.2lf", sums.class_debit[c]);
  print_amount("%19s ", "%19.2lf", sums.class_credit[c]);
  print_amount("%19s\n", "%19.2lf", sums.class_debit[c] - sums.class_credit[c]);
  blank_lines(state.print.bottom_margin);
  app::report_code(records::code_end_of_page);
}

enum class [[nodiscard]] Listing { done, ended };

// The accounts of class k; ended when Esc ended the report, or an account
// could not be read (the run stopped with the message).
Listing list_class(int k, BalanceMode mode, const BalanceSums& sums) {
  const bool printing = printing_mode(mode);
  const auto c = static_cast<std::size_t>(k);
  state.report_class = k;
  if (printing) start_balance_page();

  console::reset_window();
  console::set_attribute(ui::colour(1010));
  console::go_to(1, 22);
  console::print("%-25.25s", class_name(k));
  console::go_to(31, 22);
  show_amount(sums.class_debit[c], 14);
  show_amount(sums.class_credit[c], 14);
  show_amount(sums.class_debit[c] - sums.class_credit[c], 14);
  set_list_window();
  console::clear_window();

  int rows = 0;
  for (int slot = 1; slot < app::account_index.account_slot_count; ++slot) {
    const std::int32_t number = app::account_index.cells[static_cast<std::size_t>(slot)].account_number;
    if (number <= 999 || sum_class_of(number) != k) continue;
    if (const console::IoResult read = records::read_record(state.files.accounts, state.account, slot); !read) {
      // A listing without an account it cannot read would not add up to
      // the class total printed under it.
      app::show_failed_call(app::FailureKind::report_read, read);
      return Listing::ended;
    }
    show_account_row(state.account, slot);
    if (printing) {
      print_account_row(state.account);
      ++state.print.line_counter;
      check_report_page_break();
    }
    if (mode == BalanceMode::period_on_screen && ++rows == kScreenPageRows) {
      if (ui::read_key() == ui::key::esc) return Listing::ended;
      console::clear_window();
      rows = 0;
    }
  }

  if (printing) {
    print_class_total(k, sums);
    if (console::key_available_in_loop() && ui::read_key() == ui::key::esc) {
      state.report_stopped = 1;
      static_cast<void>(state.print.close());
      return Listing::ended;
    }
    return Listing::done;
  }
  return ui::read_key() == ui::key::esc ? Listing::ended : Listing::done;
}

// --- The summary ------------------------------------------------------------------

// The summary's rows on the screen, each as wide as the window, so that
// each leaves the cursor at the start of the next row. The window reaches
// one row below the list window: a page of as many rows as the list window
// holds then leaves the cursor on that row instead of scrolling the page's
// first row away. Before a row that would not fit, the screen modes pause
// (Esc ends the report); while printing the page is cleared at once.
class SummaryScreen {
 public:
  explicit SummaryScreen(bool pauses) : pauses_(pauses) { set_window(); }

  // Before each row; false once Esc at a page pause ended the report.
  [[nodiscard]] bool next_row() {
    if (ended_) return false;
    if (rows_ == list_window_rows()) {
      if (pauses_) {
        console::reset_window();
        show_prompt_line(quorvent::line::press_a_key);
        if (ui::read_key() == ui::key::esc) {
          ended_ = true;
          return false;
        }
      }
      set_list_window();
      console::clear_window();
      set_window();
      rows_ = 0;
    }
    ++rows_;
    return true;
  }

 private:
  static void set_window() { console::set_window(1, 5, ui::screen_width, ui::screen_height - 3); }

  bool pauses_;
  int rows_ = 0;
  bool ended_ = false;
};

[[nodiscard]] bool show_screen_rule(SummaryScreen& screen) {
  if (!screen.next_row()) return false;
  console::set_attribute(ui::colour(1023));
  ui::put_char_n(ui::screen_width, 0xC4);
  return true;
}

void print_summary_rule() {
  margin();
  app::report_rule(kRuleWidth);
  ++state.print.line_counter;
}

// The end of a summary row: the change against the previous year in
// percent ("%4.0lf%%") and the previous year's figure ("%11s"). A figure
// that fills its eleven columns would touch the percent sign: it gets a
// blank before it, taken from the percentage's field where its digits
// leave a column free, else from the label before the amounts, which then
// gives a column (label_gives).
class SummaryTail {
 public:
  SummaryTail(double balance, double previous)
      : percent_(app::screen_amount(change_in_percent(balance, previous), 4, 0)),
        previous_(app::screen_amount(previous, 11, 0)) {
    const int wanted = previous_.full() ? 1 : 0;
    percent_gives_ = percent_.full() ? 0 : wanted;
    label_gives_ = wanted - percent_gives_;
  }

  int label_gives() const { return label_gives_; }

  void show() const {
    console::print("%s%%", percent_.text + percent_gives_);
    if (percent_gives_ + label_gives_ > 0) console::print(" ");
    console::put_text(previous_.c_str());
  }

 private:
  app::ScreenField percent_;
  app::ScreenField previous_;
  int percent_gives_ = 0;
  int label_gives_ = 0;
};

// One row of the summary after its label, which the caller has written.
void show_summary_amounts(double debit, double credit, const SummaryTail& tail) {
  console::set_attribute(ui::colour(1023));
  show_amount(debit, 14);
  show_amount(credit, 14);
  show_amount(debit - credit, 14);
  tail.show();
}

void print_summary_amounts(double debit, double credit, double previous) {
  const double balance = debit - credit;
  print_amount("%19s ", "%19.2lf", debit);
  print_amount("%19s ", "%19.2lf", credit);
  print_amount("%19s ", "%19.2lf", balance);
  app::report_print("%6.1lf%%", change_in_percent(balance, previous));
  print_amount("%14s\n", "%14.0lf", previous);
  ++state.print.line_counter;
}

[[nodiscard]] bool summary_class_row(int c, const BalanceSums& sums, bool printing, SummaryScreen& screen) {
  const auto ci = static_cast<std::size_t>(c);
  if (!screen.next_row()) return false;
  const SummaryTail tail(sums.class_debit[ci] - sums.class_credit[ci], quorvent.class_previous[ci]);
  int wanted = tail.label_gives();
  // A class name has at most 31 characters: its field can give a column.
  const int name_width = app::give_columns(32, wanted);
  console::set_attribute(ui::colour(1011));
  console::print("%1d ", c);
  console::set_attribute(ui::colour(1022));
  console::print("%-*.*s ", name_width, name_width, class_name(c));
  show_summary_amounts(sums.class_debit[ci], sums.class_credit[ci], tail);
  if (!printing) return true;
  margin();
  app::report_print("%1d ", c);
  app::report_print("%-31.31s ", class_name(c));
  print_summary_amounts(sums.class_debit[ci], sums.class_credit[ci], quorvent.class_previous[ci]);
  return true;
}

// The label of section s: profit or loss by the sign of its balance in the
// balance sheet and the profit and loss, the common label in the others.
const char* section_label(int s, double balance) {
  if (s == 1) return ui::message(balance > 0.009 ? quorvent::line::profit : quorvent::line::loss);
  if (s == 2) return ui::message(balance > 0.009 ? quorvent::line::loss : quorvent::line::profit);
  return ui::message(quorvent::line::section_balance);
}

[[nodiscard]] bool summary_section_row(int s, const BalanceSums& sums, bool printing, SummaryScreen& screen) {
  const auto si = static_cast<std::size_t>(s);
  const double debit = sums.section_debit[si];
  const double credit = sums.section_credit[si];
  const char* label = section_label(s, debit - credit);
  if (!show_screen_rule(screen)) return false;
  if (printing) print_summary_rule();
  if (!screen.next_row()) return false;
  const SummaryTail tail(debit - credit, quorvent.section_previous[si]);
  console::set_attribute(ui::colour(1023));
  console::print("%-16.16s ", label);
  ui::put_spaces(18 - tail.label_gives());
  show_summary_amounts(debit, credit, tail);
  if (printing) {
    margin();
    app::report_print("%-33.33s ", label);
    print_summary_amounts(debit, credit, quorvent.section_previous[si]);
  }
  if (!show_screen_rule(screen)) return false;
  if (printing) print_summary_rule();
  return true;
}

[[nodiscard]] bool show_grand_total(BalanceSums& sums, bool printing, SummaryScreen& screen) {
  for (int s = 1; s < kSectionCount; ++s) {
    sums.section_debit[0] += sums.section_debit[static_cast<std::size_t>(s)];
    sums.section_credit[0] += sums.section_credit[static_cast<std::size_t>(s)];
  }
  const double debit = sums.section_debit[0];
  const double credit = sums.section_credit[0];
  if (!show_screen_rule(screen) || !screen.next_row()) return false;
  console::print("%-34.34s ", ui::message(quorvent::line::total));
  show_amount(debit, 14);
  show_amount(credit, 14);
  show_amount(debit - credit, 14);
  ui::put_spaces(16);
  if (!show_screen_rule(screen)) return false;
  if (!printing) return true;
  fill_to_page_end();
  margin();
  app::report_rule(kRuleWidth);
  margin();
  app::report_print("%-56s", ui::message(quorvent::line::total));
  print_amount("%19s ", "%19.2lf", debit);
  print_amount("%19s ", "%19.2lf", credit);
  print_amount("%19s\n", "%19.2lf", debit - credit);
  blank_lines(state.print.page_length);
  state.print.end_job();
  return true;
}

// False when Esc at a page pause ended the report.
[[nodiscard]] bool show_summary(BalanceSums& sums, bool printing) {
  state.report_class = 0;
  if (printing) start_balance_page();
  SummaryScreen screen(!printing);
  for (int s = 1; s < kSectionCount; ++s) {
    for (int c = 1; c < kClassCount; ++c)
      if (sum_section_of(c) == s && !summary_class_row(c, sums, printing, screen)) return false;
    const auto si = static_cast<std::size_t>(s);
    if ((std::fabs(sums.section_debit[si]) > 0.009 || std::fabs(sums.section_credit[si]) > 0.009) &&
        !summary_section_row(s, sums, printing, screen))
      return false;
  }
  return show_grand_total(sums, printing, screen);
}

// The sums of the run: the year's, or the period's recomputed from the
// journal after the accounts' period figures were emptied.
console::IoResult prepare_sums(BalanceMode mode, BalanceSums& sums) {
  if (!period_mode(mode)) {
    sums = quorvent.year;
    sums.class_debit[0] = 0;
    sums.class_credit[0] = 0;
    sums.section_debit[0] = 0;
    sums.section_credit[0] = 0;
    return {};
  }
  return reset_period_figures(state.files.accounts, app::account_index);
}

// A period whose figures could not be made whole stops the report: a
// failed read as every report stops on one (the printout opened ends
// with the incomplete line), a failed write of the accounts file with its
// own message.
void stop_period_run(const console::IoResult& failure, bool printing) {
  if (failure.call() == console::IoCall::read) {
    app::show_failed_call(app::FailureKind::report_read, failure);
    return;
  }
  app::show_failed_call(quorvent::line::account_file_failed, failure);
  if (printing) static_cast<void>(state.print.close());
  console::reset_window();
}

void start_balance_job() {
  state.report_stopped = 0;
  show_prompt_line(quorvent::line::printing_esc_stops);
  start_print_job();
}

}  // namespace

double change_in_percent(double balance, double previous) {
  // |previous / 100| above 0.009, tested on previous itself: the division
  // would lift a previous balance of exactly 0.9 just above the limit.
  if (std::fabs(balance) > 0.009 && std::fabs(previous) > 0.9) return balance / (previous / 100) - 100;
  return 100.0 - 100.0;
}

void check_report_page_break() {
  app::Printout& p = state.print;
  if (p.line_counter != p.page_length - (p.bottom_margin + 1)) return;
  p.page_header = [](app::Printout& printout) { print_report_header_lines(PageHeaderKind::balance, printout.page_number); };
  p.continuation_line = quorvent::line::continued;
  p.continuation_after_margin = true;
  p.break_page();
}

void run_balance_sheet(BalanceMode mode) {
  const bool printing = printing_mode(mode);
  const bool period = period_mode(mode);
  state.report_to_date = 0;
  state.report_from_date = 0;
  state.print.page_number = 0;
  state.report_journal_code = 0;
  state.report_month = 0;
  // The stop of an earlier printed run says nothing about this one.
  state.report_stopped = 0;

  bool listing_left_out = false;
  if (!ask_balance_questions(period, listing_left_out)) return;
  show_prompt_line(printing ? quorvent::line::printing_esc_stops : quorvent::line::press_a_key);

  // The device is opened before the accounts' period figures are emptied,
  // so that a printer that cannot be opened leaves them as they were.
  if (printing) {
    if (!state.print.open()) return;
  }
  BalanceSums sums;
  if (const console::IoResult prepared = prepare_sums(mode, sums); !prepared) {
    stop_period_run(prepared, printing);
    return;
  }
  if (printing) start_balance_job();
  if (period) {
    const PeriodFilter filter{state.report_month, state.report_from_date, state.report_to_date,
                              state.report_journal_code};
    if (const console::IoResult summed = recompute_period(state.files.journal, state.journal_count,
                                                          state.files.accounts, app::account_index, filter, sums);
        !summed) {
      stop_period_run(summed, printing);
      return;
    }
  }

  clear_work_window(971);
  if (period && !listing_left_out) {
    for (int k = 1; k < kClassCount; ++k) {
      if (list_class(k, mode, sums) == Listing::ended) {
        console::reset_window();
        return;
      }
    }
    if (!printing) ui::read_key();
    clear_work_window(971);
  }

  if (!show_summary(sums, printing)) {
    console::reset_window();
    return;
  }
  console::reset_window();
  show_prompt_line(quorvent::line::press_a_key);
  if (printing) {
    static_cast<void>(state.print.close());
  } else {
    ui::read_key();
  }
}

void balance_menu() {
  const ui::SavedArea area(20, 7, 60, 23);
  if (!area.saved()) return;
  const int choice = ui::pick_list_from_lines(8, 20, 7, ui::colour(979), 5, quorvent.balance_choice + 1,
                                              quorvent::line::balance_report_code) - 1;
  area.restore();
  draw_report_bottom_lines(ReportLayout::balance);
  // The rows under the bottom line belong to the report's dialog and
  // class sums: nothing of an earlier statement or card stays there.
  clear_prompt_band();
  // The submenu's entries are numbered as the report's modes.
  if (choice >= static_cast<int>(BalanceMode::year_on_screen) && choice <= static_cast<int>(BalanceMode::period_printed)) {
    quorvent.balance_choice = choice;
    run_balance_sheet(static_cast<BalanceMode>(choice));
  }
  draw_report_bottom_lines(ReportLayout::statement);
}

}  // namespace statements
