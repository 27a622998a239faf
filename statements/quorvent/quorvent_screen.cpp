/*
 * Draws the fixed parts of the report screens: the column-title row, the bottom lines with the
 * centred build line, the prompt band with the entry count, the prompt line and the clearing of
 * the list window. Each title table pairs a message line with a printf format, and draw_titles
 * prints the pairs in order. draw_report_bottom_lines ends by drawing the titles, and
 * clear_prompt_band ends by rewriting the count. Positions use column 1 as the left edge, with the
 * height and width read from ui::screen_height and ui::screen_width.
 */
#include "statements/quorvent/quorvent_screen.h"

#include <cstring>

#include "console/screen.h"
#include "statements/quorvent/quorvent_lines.h"
#include "statements/shared/statement_rows.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace statements {
namespace {

// The program's build line: version and build date.
constexpr const char* kBuildLine = "008  5-08-2022";

// One column title: the message line to fetch and the format that pads or cuts it to the column's
// width.
struct Title {
  int line;
  const char* format;
};

// Both statement tables span 4·8 + 34 + 12 + 13 + 5 = 96 columns. The running-balance table
// differs only in the amounts and balance titles before the record number.
constexpr Title kStatementTitles[] = {
    {quorvent::line::date, "%-7.7s "},
    {quorvent::line::debit, "%-7.7s "},
    {quorvent::line::credit, "%-7.7s "},
    {quorvent::line::document, "%-7.7s "},
    {quorvent::line::description_or_name, "%-33.33s "},
    {quorvent::line::currency, "%-11.11s "},
    {quorvent::line::amount, "%12.12s "},
    {quorvent::line::record_number, "%5.5s"},
};
constexpr Title kRunningBalanceTitles[] = {
    {quorvent::line::date, "%-7.7s "},
    {quorvent::line::debit, "%-7.7s "},
    {quorvent::line::credit, "%-7.7s "},
    {quorvent::line::document, "%-7.7s "},
    {quorvent::line::description_or_name, "%-33.33s "},
    {quorvent::line::amounts, "%-11.11s "},
    {quorvent::line::balance, "%12.12s "},
    {quorvent::line::record_number, "%5.5s"},
};
constexpr Title kBalanceTitles[] = {
    {quorvent::line::account, "%-7.7s "},
    {quorvent::line::description_or_name, "%-32.132s "},
    {quorvent::line::currency, "%-8.8s "},
    {quorvent::line::debit, "%-12.12s "},
    {quorvent::line::credit, "%-12.12s "},
    {quorvent::line::balance, "%12.12s "},
    {quorvent::line::record_number, "%5.5s"},
};

// Taking the array by reference keeps its length, so the range-for visits every title of the
// chosen table.
template <typename Titles>
void draw_titles(const Titles& titles) {
  for (const Title& t : titles) console::print(t.format, ui::message(t.line));
}

// Text centred on a row: from column W/2 - length/2.
void centre(int row, const char* format, const char* text) {
  // Worked example: on an 80-column screen a 14-character text starts at 40 - 7 = 33; integer
  // division drops any half column.
  console::go_to(ui::screen_width / 2 - static_cast<int>(std::strlen(text)) / 2, row);
  console::print(format, text);
}

// Overwrites the whole row from column 1 with blanks in the current attribute.
void blank_row(int row) {
  console::go_to(1, row);
  ui::put_spaces(ui::screen_width);
}

}  // namespace

void draw_report_column_titles(ReportLayout layout) {
  console::go_to(1, 4);
  console::set_attribute(ui::colour(981));
  switch (layout) {
    case ReportLayout::statement: draw_titles(kStatementTitles); break;
    case ReportLayout::running_balance: draw_titles(kRunningBalanceTitles); break;
    case ReportLayout::balance: draw_titles(kBalanceTitles); break;
  }
  // The balance titles are narrower than the statement's: no old title
  // stays beside them.
  end_screen_row();
}

// The balance layout blanks row 21 and centres its section title there; the statement layouts
// blank row H - 1 instead. Both then centre the build line on row 24 and redraw row 4's titles for
// the layout.
void draw_report_bottom_lines(ReportLayout layout) {
  console::set_attribute(ui::colour(978));
  if (layout == ReportLayout::balance) {
    blank_row(21);
    centre(21, " %-s ", ui::message(quorvent::line::section_balance));
  } else {
    blank_row(ui::screen_height - 1);
  }
  centre(24, "%s", kBuildLine);
  draw_report_column_titles(layout);
}

// Start-up sets journal_count to the header's last_index + 1, so the number shown equals
// last_index.
void show_journal_entry_count() {
  console::set_attribute(ui::colour(978));
  show_count_at_right_edge(state.journal_count - 1, ui::screen_height - 4, 6, 1);
}

void clear_prompt_band() {
  console::set_attribute(ui::colour(978));
  // The band is rows 22 to H - 2. reset_window must follow the clear, or later output would stay
  // confined to the band.
  console::set_window(1, 22, ui::screen_width, ui::screen_height - 2);
  console::clear_window();
  console::reset_window();
  show_journal_entry_count();
}

void show_prompt_line(int n) {
  console::go_to(1, 25);
  // With -1, the first 40 columns are erased and the function returns with the cursor at their
  // start, without printing a message.
  if (n == -1) {
    console::set_attribute(ui::colour(1010));
    ui::put_spaces(40);
    console::go_to(1, 25);
    return;
  }
  console::set_attribute(ui::colour(1022));
  // -2 substitutes the press-a-key line; any other n is itself the message line.
  console::print("%-39s", ui::message(n == -2 ? quorvent::line::press_a_key : n));
  // This path returns before the colour reset, so the attribute is still 1022 afterwards.
  if (n == -2) {
    ui::read_key();
    console::clear_window();
    return;
  }
  console::set_attribute(ui::colour(1010));
}

// Rows 5 to H - 5 lie below the titles on row 4 and above the count row H - 4.
void clear_journal_window() {
  console::set_window(1, 5, ui::screen_width, ui::screen_height - 5);
  console::clear_window();
  console::reset_window();
}

}  // namespace statements
