/*
 * Draws the F1 key help from the message table into a box with its own text window, waits for one
 * key, then restores the screen area saved before drawing.
 */
#include "menu/key_help.h"

#include "console/screen.h"
#include "menu/taviro_lines.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/saved_area.h"

namespace taviro {

void show_key_help() {
  constexpr int left = 20, top = 7, right = 64, bottom = 20;
  const ui::SavedArea saved(left, top, right, bottom);
  ui::draw_box(ui::box_shadow, 20, 7, 62, 19, ui::colour(1002), ui::message(line::key_help_title));
  console::set_window(24, 8, 61, 18);
  for (int n = line::key_help_first; n < line::key_help_last; ++n) console::print("%-32s\n\r", ui::message(n));
  // Only the last line is printed without a line break, so the cursor stays on its row.
  console::print("%-32s", ui::message(line::key_help_last));
  console::reset_window();
  ui::read_key();
  saved.restore();
}

}  // namespace taviro
