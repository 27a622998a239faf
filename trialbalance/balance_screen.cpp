/*
 * Draws the fixed rows of the trial-balance screen and holds the small helpers the lists share:
 * colours, windows, amounts, percentages, answer keys and account numbers. The lists write into
 * the body window (rows 4 to H - 5), and the helpers that clear an area leave the full-screen
 * window active. So a list sets body_window again before it writes rows.
 */
#include "trialbalance/balance_screen.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "app/amounts.h"
#include "console/screen.h"
#include "trialbalance/tresk_lines.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/screen_profile.h"
#include "ui/screen_primitives.h"
#include "ui/work_area.h"

namespace tresk {

namespace {

// The program's build date and version.
constexpr const char* kBuildLine = "10-3-2022  version 010";

// Rows H - 3 and H - 2 over the full width.
constexpr ui::WorkArea kPromptArea{1, 3, 0, 2, true, -1};

void blank_row(int row) {
  console::go_to(1, row);
  ui::put_spaces(ui::screen_width);
}

}  // namespace

void draw_balance_column_titles() { ui::draw_column_titles(); }

void draw_balance_bottom_lines() {
  const int attr = ui::colour(978);
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  console::reset_window();
  console::set_attribute(attr);
  blank_row(h - 4);
  const char* separator = ui::message(line::separator);
  // The start column is w/2 minus the separator's length; with the leading blank, the separator's
  // last character falls on the middle column.
  ui::print_at(w / 2 - static_cast<int>(std::strlen(separator)), h - 4, attr, " %-s ", separator);
  blank_row(h - 1);
  // The build line is centred: a 20-character line on an 80-column screen starts at column 30.
  ui::print_at(w / 2 - static_cast<int>(std::strlen(kBuildLine)) / 2, h - 1, attr, "%s", kBuildLine);
}

void clear_body_area() { ui::clear_work_area(); }

void clear_prompt_area() { ui::clear_area(kPromptArea); }

void body_window() { console::set_window(1, 4, ui::screen_width, ui::screen_height - 5); }

void full_window() { console::reset_window(); }

void whole_colour(int k) { console::set_attribute(ui::colour(k)); }

void foreground(int k) { console::set_foreground(ui::colour(k)); }

const char* amount_text(int width, double value) {
  char format[16];
  // The format is built at run time; width 19 gives "%19.2lf".
  std::snprintf(format, sizeof format, "%%%d.2lf", width);
  return app::format_amount(format, value);
}

void show_amount(int width, double value) { console::print("%s", app::screen_amount(value, width).c_str()); }

void show_amounts(int width, double debit, double credit) {
  show_amount(width, debit);
  console::print(" ");
  show_amount(width, credit);
  console::print(" ");
  show_amount(width, debit - credit);
}

void show_total_line(int x, double debit, double credit) {
  const int row = ui::screen_height - 2;
  console::go_to(1, row);
  foreground(1022);
  // The label's blanks reach the amounts: nothing typed on the row before
  // (the list's number prefix) stays beside it.
  console::print("%-*s", x - 1, ui::message(line::total));
  console::go_to(x, row);
  foreground(1023);
  show_amounts(15, debit, credit);
}

std::string percent_text(double value, double low, double high, const char* stars, const char* format) {
  // Both bounds are inclusive: a value equal to low or high is still printed.
  if (value < low || value > high) return stars;
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

int answer_letter(int line) { return static_cast<unsigned char>(ui::message(line)[0]); }

int read_answer_key() {
  const int key = ui::read_key();
  // Only codes 0 to 255 go to toupper; extended keys come back unchanged.
  return key >= 0 && key < 256 ? std::toupper(key) : key;
}

std::string number_text(long number) {
  char text[24];
  std::snprintf(text, sizeof text, "%ld", number);
  return text;
}

bool is_header_account(const records::AccountRecord& account) {
  // A negative number counts its sign, so -12 has three characters and is a header.
  return number_text(account.account_number).size() < 4;
}

double percentage_of(double balance, double base) {
  // Returns 0 instead of dividing by zero. Example: balance 50 with base 200 gives 50 / 2 = 25.
  if (balance == 0 || base == 0) return 0;
  return balance / (base / 100);
}

}  // namespace tresk
