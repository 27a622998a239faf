/*
 * Draws the fixed parts of the journal screen, plus the counts and prompts written into it, with
 * console calls at positions worked out from ui::screen_width and ui::screen_height.
 * draw_journal_frame paints the separator rows and the build line, then calls
 * draw_journal_headings. The clearing functions each set a console window, clear it and reset it.
 * Both counts go through print_count, which keeps their right edge at column W however many digits
 * they have.
 */
#include "journal/frame.h"

#include <cstring>

#include "app/amounts.h"
#include "app/startup.h"
#include "console/screen.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"
#include "ui/text_cut.h"

namespace journal {
namespace {

// The program's build line: version and build date.
constexpr const char* kBuildLine = "012  08-11-2022";

// One column title: the message line it shows and the printf format that pads and cuts it, so each
// title's width comes from its format alone.
struct Heading {
  int line;
  const char* format;
};

// Column titles for a screen wider than 80 columns, and for 80 or less.
constexpr Heading kWideHeadings[] = {
    {line::date, "%-6.6s "},
    {line::debit_column, "%-7.7s "},
    {line::credit_column, "%-7.7s "},
    {line::document_number, "%-3.3s "},
    {line::analysis_code, "%-3.3s "},
    {line::vat_code_column, "%-3.3s "},
    {line::description_column, "%-30.30s "},
    {line::currency, "%-8.8s "},
    {line::amount_column, "%-7.7s "},
    {line::vat_percent_column, "%-7.7s "},
    {line::number_column, "%5.5s"},
};
constexpr Heading kNarrowHeadings[] = {
    {line::date, "%-6.6s "},
    {line::debit_column, "%-7.7s "},
    {line::credit_column, "%-7.7s "},
    {line::document_number, "%-6.6s "},
    {line::description_column, "%-25.25s "},
    {line::currency, "%-8.8s "},
    {line::amount_column, "%-15.15s "},
    {line::number_column, "%5.5s"},
};

// A count in the six columns from x: " %5ld", wider numbers "%6ld"; one of
// seven digits takes the column before them too, so that it ends where the
// others do.
void print_count(int x, int y, long n) {
  // With W = 80 a count sits in columns 75 to 80; 1234567 starts one column earlier, at 74, and
  // still ends at 80.
  if (n > 999999) {
    console::go_to(x - 1, y);
    console::print("%s", app::screen_number(n, 7).c_str());
    return;
  }
  console::go_to(x, y);
  // Both formats take six columns: 4521 prints as "  4521", and 123456 as "123456".
  console::print(n <= 99999 ? " %5ld" : "%6ld", n);
}

}  // namespace

void draw_journal_frame() {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  console::set_attribute(ui::colour(994));
  // Both rows are blanked in colour 994 before the build line is written over row H-1, so the line
  // shows in that colour on a clean row.
  for (int row : {h - 8, h - 1}) {
    console::go_to(1, row);
    ui::put_spaces(w);
  }
  console::go_to(w / 2 - static_cast<int>(std::strlen(kBuildLine)) / 2, h - 1);
  console::print("%s", kBuildLine);
  draw_journal_headings();
}

void draw_journal_headings() {
  console::go_to(1, 4);
  console::set_attribute(ui::colour(981));
  // Generic, so that one body serves both arrays, which differ in length and so in type.
  auto draw = [](const auto& headings) {
    for (const Heading& h : headings) console::print(h.format, ui::message(h.line));
  };
  if (ui::screen_width > 80) {
    draw(kWideHeadings);
  } else {
    draw(kNarrowHeadings);
  }
}

void clear_journal_window() {
  console::set_window(1, 5, ui::screen_width, ui::screen_height - 9);
  console::clear_window();
  console::reset_window();
}

void clear_bottom_panel() {
  console::set_attribute(ui::colour(978));
  console::set_window(1, ui::screen_height - 7, ui::screen_width, ui::screen_height - 2);
  console::clear_window();
  console::reset_window();
  show_entry_count();
}

void clear_entry_not_posted() {
  console::set_attribute(ui::colour(978));
  console::go_to(1, ui::screen_height - 9);
  ui::put_spaces(ui::screen_width);
  clear_bottom_panel();
}

void show_entry_count() {
  console::set_attribute(ui::colour(978));
  // The count is next_entry_number less one, worked out in long: with next_entry_number 101, the
  // count shown is 100.
  print_count(ui::screen_width - 5, ui::screen_height - 8, vosk.next_entry_number - 1L);
}

void show_account_count() {
  console::set_attribute(ui::colour(978));
  print_count(ui::screen_width - 5, ui::screen_height - 1, app::account_index.account_slot_count - 1L);
}

void show_status_text(int n) {
  const int h = ui::screen_height;
  console::go_to(1, h);
  if (n < 0) {
    console::set_attribute(ui::colour(1010));
    ui::put_spaces(40);
    console::go_to(1, h);
    return;
  }
  console::set_attribute(ui::colour(1022));
  console::print("%-39s", ui::message(n));
  console::set_attribute(ui::colour(1010));
}

void print_record_number(long n) {
  const int width = n > 99999 ? 7 : 5;
  // The number ends in column W: with W = 80 a six-digit number starts at column 74, a shorter one
  // at 76. The row stays the cursor's.
  console::go_to(ui::screen_width - width + 1, console::cursor_y());
  console::print("%s", app::screen_number(n, width).c_str());
}

}  // namespace journal
