/*
 * Draws the fixed parts of the statement screen and clears its changing parts. These are the
 * column titles row 21 above the bottom, a blank bar four rows above the bottom, and the build
 * line centred on a blanked bottom row. The clears cover the prompt band, alone or with the work
 * area.
 */
#include "statements/conti/conti_screen.h"

#include <cstring>

#include "console/screen.h"
#include "statements/conti/conti_lines.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"
#include "ui/work_area.h"

namespace statements {
namespace {

// The program's build line: version and build date.
constexpr const char* kBuildLine = "011  5-04-2022";

}  // namespace

void draw_statement_column_titles() {
  console::go_to(1, ui::screen_height - 21);
  console::set_attribute(ui::colour(981));
  console::print("%-6.6s ", ui::message(conti::line::date));
  console::print("%-6.6s ", ui::message(conti::line::debit_account));
  console::print("%-6.6s ", ui::message(conti::line::credit_account));
  console::print("%-25.25s ", ui::message(conti::line::name_or_description));
  console::print("%-10.10s ", ui::message(conti::line::currency));
  // Debit and credit share one title, joined by a slash.
  console::print("%10.10s/%-10.10s ", ui::message(conti::line::debit), ui::message(conti::line::credit));
  console::print("%10.10s ", ui::message(conti::line::balance));
  console::print("%5.5s", ui::message(conti::line::record_number));
}

void draw_status_separator() {
  console::set_attribute(ui::colour(978));
  console::go_to(1, ui::screen_height - 4);
  ui::put_spaces(ui::screen_width);
}

void draw_conti_build_line() {
  console::set_attribute(ui::colour(978));
  console::go_to(1, ui::screen_height - 1);
  ui::put_spaces(ui::screen_width);
  // The line is centred by half its length: at width 80 the 14-character line starts at column 33.
  console::go_to(ui::screen_width / 2 - static_cast<int>(std::strlen(kBuildLine)) / 2, 24);
  console::print("%s", kBuildLine);
}

void clear_conti_prompt_rows() { ui::clear_area(kContiPromptBand); }

// Clears the work area first, then the prompt band, so neither keeps text from an earlier run.
void clear_conti_statement_screen() {
  ui::clear_work_area();
  clear_conti_prompt_rows();
}

}  // namespace statements
