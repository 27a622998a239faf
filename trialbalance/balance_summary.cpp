/*
 * Shows the trial balance summarised by class and, when asked, prints it too. show_balance_summary
 * walks sections 1 to 5; list_section shows each class from 1 to 9 that belongs to the section,
 * then the section's total row. Class figures come from the class arrays of the shared state,
 * whose slot 0 gathers the grand total as classes are listed, while list_debit and list_credit
 * hold the current section. The percentage column follows balance_layout. Esc at a screen pause
 * ends the listing before the grand total.
 */
#include "trialbalance/balance_summary.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/printout.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "trialbalance/balance_print.h"
#include "trialbalance/balance_rows.h"
#include "trialbalance/balance_screen.h"
#include "trialbalance/tresk_lines.h"
#include "trialbalance/tresk_state.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"
#include "ui/text_cut.h"

namespace tresk {

namespace {

constexpr unsigned char kScreenRule = 0xC4;

int section_of(int k) { return static_cast<int>(records::section_of_class(ui::company_record, k)); }

// The screen pause after a full page, when the summary is not printed;
// false for Esc.
[[nodiscard]] bool pause_after_full_page(app::ReportTo to) {
  TreskState& t = program();
  // A printed summary never pauses; one on screen pauses only once screen_lines passes
  // screen_page_lines, then counts from 0 again.
  if (to != app::ReportTo::screen || t.screen_lines <= t.screen_page_lines) return true;
  t.screen_lines = 0;
  return wait_page_key() != ui::key::esc;
}

void screen_rule() {
  foreground(1023);
  ui::put_char_n(ui::screen_width, kScreenRule);
}

// The share of a class on screen, and on paper.
std::string screen_share(double value) { return percent_text(value, -999.99, 9999.99, "****.** ", "%7.2f "); }
std::string paper_share(double value, const char* format, const char* stars) {
  return percent_text(value, -9999.99, 99999.99, stars, format);
}

// The value of the layout's percentage column for a class (layouts 1 to 3).
double class_percentage(int s, double d, double c, double p) {
  // Layout 1 relates the class balance to the section balance, layout 2 to the section's debit
  // total and layout 3 to the class's previous-year figure. Example: a class balance of 250 in a
  // section balance of 1000 gives 25.00. The result is also kept in the shared state.
  TreskState& t = program();
  switch (t.balance_layout) {
    case 1:
      t.account_share = percentage_of(d - c, t.class_balance);
      return t.account_share;
    case 2:
      t.debit_share = percentage_of(d - c, t.section_debit[static_cast<std::size_t>(s)]);
      return t.debit_share;
    default:
      t.year_change = percentage_of(d - c, p);
      return t.year_change;
  }
}

void show_class_row(int k, double value, double d, double c) {
  TreskState& t = program();
  foreground(1011);
  console::print("%-2d ", k);
  foreground(1022);
  const std::string& name = t.class_names[static_cast<std::size_t>(k)];
  if (t.balance_layout == 0) {
    console::print("%-30.30s ", name.c_str());
  } else {
    console::print("%-22.22s ", name.c_str());
    console::print("%s", screen_share(value).c_str());
  }
  // 15 blanks bring the amounts to column 50, where the account rows start theirs (2+1+30+1 or
  // 2+1+22+1+8 columns before them).
  ui::put_spaces(15);
  foreground(1023);
  show_amounts(15, d, c);
}

void print_class_row(int k, double value, double d, double c, double p) {
  TreskState& t = program();
  const int layout = t.balance_layout;
  const std::string& name = t.class_names[static_cast<std::size_t>(k)];
  ++t.printout.line_counter;
  print_margin();
  if (layout == 0) {
    app::report_print("%-8d %-46s ", k, name.c_str());
  } else if (layout == 3) {
    app::report_print("%-8d %-18s ", k, ui::left_str(name.c_str(), 18));
  } else {
    app::report_print("%-8d %-37s ", k, ui::left_str(name.c_str(), 37));
    app::report_print("%s", paper_share(value, "%8.2lf ", "*****.** ").c_str());
  }
  print_amounts(19, d, c, " ");
  if (layout != 3) {
    app::report_print("\n");
  } else {
    print_amount(18, p, " ");
    app::report_print("%s", paper_share(t.year_change, "%8.2lf\n", "*****.**\n").c_str());
  }
}

// The label of a section's total row.
int section_label(int s, double debit, double credit) {
  // Section 1 calls a debit excess a profit and section 2 calls it a loss; other sections get the
  // plain class-total label.
  if (s == 1) return debit >= credit ? line::profit : line::loss;
  if (s == 2) return debit >= credit ? line::loss : line::profit;
  return line::class_total;
}

// The total row of a section on screen; false when Esc ends the item.
[[nodiscard]] bool show_section_total(int label, double year, app::ReportTo to) {
  TreskState& t = program();
  const char* text = ui::message(label);
  // The three screen rows of the total (rule, figures, rule) are counted up front, so a pause can
  // follow any of them.
  t.screen_lines += 3;
  screen_rule();
  if (!pause_after_full_page(to)) return false;
  foreground(1023);
  switch (t.balance_layout) {
    case 0:
      console::print("%-33s ", text);
      break;
    case 1:
    case 2: {
      const double total = t.balance_layout == 1 ? t.class_share_total : t.debit_share_total;
      console::print("%-25.25s ", text);
      // The percent sign takes the place of the blank, so that the row
      // fills exactly one screen row.
      if (total < -999.99 || total > 9999.99) {
        console::print("****.** ");
      } else {
        console::print("%7.2f%%", total);
      }
      break;
    }
    default:
      // Layout 3 shows the section's year change here, or stars outside -999.99 to 9999.99.
      if (year < -999.99 || year > 9999.99) {
        console::print("%-25.25s ****.** ", text);
      } else {
        console::print("%-25.25s %7.2f ", text, year);
      }
  }
  // 15 blanks line the amounts up with the class rows above.
  ui::put_spaces(15);
  show_amounts(15, t.list_debit, t.list_credit);
  if (!pause_after_full_page(to)) return false;
  screen_rule();
  return pause_after_full_page(to);
}

void print_section_total(int s, int label, double year) {
  TreskState& t = program();
  const char* text = ui::message(label);
  const int layout = t.balance_layout;
  print_rule(115);
  print_margin();
  if (layout == 0) {
    app::report_print("%-55s ", text);
  } else if (layout == 3) {
    app::report_print("%-27s ", ui::left_str(text, 27));
  } else {
    const double total = layout == 1 ? t.class_share_total : t.debit_share_total;
    if (total < -9999.99 || total > 99999.99) {
      app::report_print("%-46s *****.** ", text);
    } else {
      app::report_print("%-46s %8.2lf ", text, total);
    }
  }
  print_amounts(19, t.list_debit, t.list_credit, " ");
  if (layout != 3) {
    app::report_print("\n");
  } else {
    // Layout 3 adds the section's previous-year figure and its year change.
    print_amount(18, t.section_previous[static_cast<std::size_t>(s)], " ");
    app::report_print("%s", paper_share(year, "%8.2f\n", "*****.**\n").c_str());
  }
  print_rule(115);
}

// Section s with its classes and its total; false when Esc ends the item.
[[nodiscard]] bool list_section(int s, app::ReportTo to) {
  TreskState& t = program();
  const auto si = static_cast<std::size_t>(s);
  int listed = 0;
  t.list_debit = 0;
  t.list_credit = 0;
  t.class_share_total = 0;
  t.debit_share_total = 0;
  // The section's balance is the base of layout 1's class shares.
  t.class_balance = t.section_debit[si] - t.section_credit[si];
  for (int k = 1; k <= 9; ++k) {
    if (section_of(k) != s) continue;
    const auto ki = static_cast<std::size_t>(k);
    const double d = t.class_debit[ki];
    const double c = t.class_credit[ki];
    const double p = t.class_previous[ki];
    ++listed;
    ++t.screen_lines;
    // Layout 0 has no percentage column, so no share is computed or summed.
    const double value = t.balance_layout == 0 ? 0 : class_percentage(s, d, c, p);
    if (t.balance_layout != 0) {
      t.class_share_total += t.account_share;
      t.debit_share_total += t.debit_share;
    }
    show_class_row(k, value, d, c);
    t.list_debit += d;
    t.list_credit += c;
    // Slot 0 gathers the grand total across every listed section.
    t.class_debit[0] += d;
    t.class_credit[0] += c;
    t.class_previous[0] += p;
    // The pause comes before the class is printed, so after Esc the class is left off the paper
    // too.
    if (!pause_after_full_page(to)) return false;
    if (to == app::ReportTo::printer) print_class_row(k, value, d, c, p);
  }
  // A section with no classes gets no total row.
  if (listed == 0) return true;
  const int label = section_label(s, t.list_debit, t.list_credit);
  const double year = percentage_of(t.list_debit - t.list_credit, t.section_previous[si]);
  // The printed total block writes three lines without counting them, so they are counted here.
  t.printout.line_counter += 3;
  if (!show_section_total(label, year, to)) return false;
  if (to == app::ReportTo::printer) print_section_total(s, label, year);
  t.class_share_total = 0;
  return true;
}

void show_grand_total() {
  TreskState& t = program();
  full_window();
  // The full window is restored first, because the total sits on row H - 2, outside the body
  // window.
  show_total_line(40, t.class_debit[0], t.class_credit[0]);
}

void print_grand_total_and_end() {
  TreskState& t = program();
  // Filling to the page foot puts the grand total at the bottom of the last page.
  fill_to_page_foot();
  print_rule(115);
  print_margin();
  const double d = t.class_debit[0];
  const double c = t.class_credit[0];
  if (t.balance_layout != 3) {
    app::report_print("%-56s", ui::message(line::total));
    print_amounts(19, d, c, "\n");
  } else {
    app::report_print("%-27s ", ui::left_str(ui::message(line::total), 27));
    print_amounts(19, d, c, " ");
    print_amount(18, t.class_previous[0], "\n");
  }
  // The bottom margin and the end of job follow an empty page.
  for (int i = 0; i < t.printout.page_length; ++i) app::report_print("\n");
  // A failed write or close has shown the printer's message; the summary
  // ends here either way.
  t.printout.end_job();
  static_cast<void>(t.printout.close());
}

}  // namespace

void show_balance_summary(app::ReportTo to) {
  TreskState& t = program();
  // The printed header uses class 0 and the name in class_names[0] as its heading.
  t.current_class = 0;
  t.screen_lines = 0;
  clear_body_area();
  whole_colour(996);
  clear_prompt_area();
  whole_colour(1010);
  body_window();
  // The grand totals start at 0 because list_section adds into them.
  t.class_debit[0] = 0;
  t.class_credit[0] = 0;
  t.class_previous[0] = 0;
  if (to == app::ReportTo::printer) {
    t.report_heading = t.class_names[0];
    print_balance_page_header();
  }
  for (int s = 1; s <= 5; ++s) {
    if (!list_section(s, to)) {
      // Esc returns with the full window restored and no grand total.
      full_window();
      return;
    }
  }
  show_grand_total();
  if (to == app::ReportTo::printer) print_grand_total_and_end();
  // A gap above 0.009 means the totals differ by at least a cent; smaller gaps are floating-point
  // rounding.
  if (std::fabs(t.class_debit[0] - t.class_credit[0]) > 0.009) ui::show_message(ui::message(line::debit_credit_differ));
  // A previous-year total that is not 0 shows the same message.
  if (std::fabs(t.class_previous[0]) > 0.009) ui::show_message(ui::message(line::debit_credit_differ));
}

}  // namespace tresk
