// A progress bar in a box: set up with current = 0, then advanced with the
// values of the work done.
#pragma once

namespace ui {

// current = 0 sets the bar up: draws a box of `type` from (left, top) to
// (right, bottom) in attr with the title, the marks "0%", "50%" and "100%",
// the caption when it fits, and the empty track. It returns -1 when the box
// is too small for the title (right - left < title length + 6), too low
// (bottom - top < 3) or the range is empty (min = max): then nothing is
// drawn and every later call returns -1 at once.
// current != 0 paints the track up to the place of current in attr (the
// corners, title and caption are not read) and returns 0.
[[nodiscard]] short progress_bar(int type, int left, int top, int right, int bottom, int attr,
                                 const char* title, const char* caption, long min, long max, long current);

}  // namespace ui
