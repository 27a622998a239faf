// The frame routines of the chart-of-accounts screens that other programs
// share: the bottom lines (separator on row 21, build line on row 24), the
// clearing of the list band and of the status band. What each program does
// differently is its FrameVariant, which its profile names (account_frame in
// app/program_profile.h).
#pragma once

#include "ui/screen_profile.h"

namespace app {

struct FrameVariant {
  // draw_bottom_lines: the separator's message line and the build line,
  // both printed with `line_format` centred on rows 21 and 24.
  int separator_line = -1;
  const char* build_line = "";
  const char* line_format = " %-s ";
  ui::Paint bottom_paint = 978;
  // clear_list_band and clear_status_band: the rectangle (with its paint)
  // and the attribute left set afterwards.
  ui::WorkArea list_band{1, 5, 0, 5, false, 978};
  ui::Paint after_list_band = 1010;
  ui::WorkArea status_band{1, 3, 0, 2, true, 978};
  ui::Paint after_status_band = 1010;
};

// The variant of the running program (the defaults above for a profile that
// names none).
const FrameVariant& frame_variant();

// Row 21 blanked over the screen width with the separator line centred,
// row 24 blanked with the build line centred (column W/2 - length/2).
void draw_bottom_lines();
// Clears the list band and leaves the variant's attribute set.
void clear_list_band();
// Clears the status band, restores the full-screen window and leaves the
// variant's attribute set.
void clear_status_band();

}  // namespace app
