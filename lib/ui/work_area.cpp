/*
 * Clears a rectangle by narrowing the console window to it, clearing it, then restoring the full
 * window, and draws the profile's column titles.
 */
#include "ui/work_area.h"

#include "console/screen.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/text_cut.h"

namespace ui {

void clear_area(const WorkArea& area) {
  if (area.paint >= 0) console::set_attribute(colour_or_attribute(area.paint));
  // With top 5 on a 25-row screen, top_from_bottom starts the clearing at row 20.
  const int top = area.top_from_bottom ? screen_height - area.top : area.top;
  console::set_window(area.left, top, screen_width - area.right_inset,
                      screen_height - area.bottom_inset);
  console::clear_window();
  console::reset_window();
}

void clear_work_area() { clear_area(screen_profile().work_area); }

void draw_column_titles() {
  const ColumnTitles* titles = screen_profile().column_titles;
  if (!titles) return;
  console::go_to(titles->x, titles->y);
  console::set_attribute(colour_or_attribute(titles->paint));
  for (const ColumnTitle& column : titles->columns)
    console::print(column.format, left_str(message(column.line), column.width));
}

}  // namespace ui
