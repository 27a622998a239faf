// Frames and dividers drawn with the box characters of code page 850.
#pragma once

namespace ui {

// The `type` of draw_box (also passed through by pick_list and progress_bar).
enum BoxStyle : int {
  box_frame = 0,          // frame, inside cleared
  box_divider = 1,        // vertical divider at column left, top tee 0xC2
  box_divider_double = 2, // vertical divider, top tee 0xD1 under a double rule
  box_rule = 3,           // horizontal divider on row top, single rule
  box_double_rule = 4,    // horizontal divider on row top, double rule
  box_blank_line = 5,     // right - left blanks at (left, top)
  box_shadow = 8,         // frame, inside cleared, shadow in attribute 0
  box_shaded = 16,        // frame, inside filled with the shade 0xB1
};

// Draws a box of the given type from (left, top) to (right, bottom) in
// attribute attr. A frame with a non-empty title gets a double top rule and
// the title, framed by one blank on each side, centred on the top row; the
// cursor is left after the title. Any type not listed draws nothing.
void draw_box(int type, int left, int top, int right, int bottom, int attr, const char* title);

}  // namespace ui
