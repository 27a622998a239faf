/*
 * Draws the bottom lines of the chart-of-accounts screens and clears their list and status bands,
 * each routine taking its rows, rectangles and paints from frame_variant().
 */
#include "app/account_frame.h"

#include <cstring>

#include "app/program_profile.h"
#include "console/screen.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"
#include "ui/work_area.h"

namespace app {

namespace {

// Resets the window before blanking, so that the spaces cover the whole row at any earlier window
// setting.
void centred_line(int row, const char* text) {
  const FrameVariant& v = frame_variant();
  const int attr = ui::colour_or_attribute(v.bottom_paint);
  console::reset_window();
  console::go_to(1, row);
  console::set_attribute(attr);
  ui::put_spaces(ui::screen_width);
  const int length = static_cast<int>(std::strlen(text));
  // With a screen width of 80 and a 10-character text, printing starts at column 35.
  ui::print_at(ui::screen_width / 2 - length / 2, row, attr, v.line_format, text);
}

}  // namespace

const FrameVariant& frame_variant() {
  static const FrameVariant plain{};
  // A profile whose account_frame is null gets the default-constructed variant.
  const FrameVariant* own = program_profile().account_frame;
  return own ? *own : plain;
}

void draw_bottom_lines() {
  const FrameVariant& v = frame_variant();
  centred_line(21, ui::message(v.separator_line));
  centred_line(24, v.build_line);
}

void clear_list_band() {
  const FrameVariant& v = frame_variant();
  ui::clear_area(v.list_band);
  console::set_attribute(ui::colour_or_attribute(v.after_list_band));
}

void clear_status_band() {
  const FrameVariant& v = frame_variant();
  ui::clear_area(v.status_band);
  console::set_attribute(ui::colour_or_attribute(v.after_status_band));
}

}  // namespace app
