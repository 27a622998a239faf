#include "ui/progress_bar.h"

#include <cstring>

#include "console/console.h"
#include "console/screen.h"
#include "ui/box.h"
#include "ui/screen_primitives.h"

namespace ui {
namespace {

constexpr int kTrackAttribute = 0x10;

// What the set-up leaves for the updates.
struct ProgressBarState {
  bool failed = false;
  int left = 0;
  int bar_row = 0;
  int cells = 1;
  long min = 0;
  long range = 1;
  int painted = 0;
};

ProgressBarState bar;

int text_length(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

// The track cell of a value: the value's share of the range over the cells,
// computed without integer steps so that the end of the range is the end of
// the track.
int position_of(long value) {
  const double offset = static_cast<double>(value - bar.min);
  const double cells = bar.cells;
  const double range = static_cast<double>(bar.range);
  if (bar.range >= bar.cells) return static_cast<int>(offset / (range / cells));
  return static_cast<int>(offset * (cells / range));
}

short set_up(int type, int left, int top, int right, int bottom, int attr, const char* title,
             const char* caption, long min, long max) {
  if (right - left < text_length(title) + 6 || bottom - top < 3 || min == max) {
    bar.failed = true;
    return -1;
  }
  const int middle = left + (right - left - 2) / 2;
  const int bar_row = bottom - (bottom - top) / 2;
  draw_box(type, left, top, right, bottom, attr, title ? title : "");
  print_at(left + 2, bar_row - 1, attr, "0%%");
  print_at(middle, bar_row - 1, attr, "50%%");
  print_at(right - 5, bar_row - 1, attr, "100%%");
  const int caption_length = text_length(caption);
  if (caption_length > 0 && caption_length + 6 < right - left && bottom - top > 3)
    print_at(middle - caption_length / 2, bottom - 1, attr, "%s", caption);
  console::set_attribute(kTrackAttribute);
  console::go_to(left + 3, bar_row);
  put_spaces(right - left - 5);
  bar.left = left;
  bar.bar_row = bar_row;
  bar.cells = right - left - 4;
  bar.min = min;
  bar.range = max - min;
  bar.painted = 0;
  return 0;
}

}  // namespace

short progress_bar(int type, int left, int top, int right, int bottom, int attr, const char* title,
                   const char* caption, long min, long max, long current) {
  if (bar.failed) return -1;
  if (current == 0) return set_up(type, left, top, right, bottom, attr, title, caption, min, max);
  const int p = position_of(current);
  if (p < bar.painted) return 0;
  const int step = 100 / bar.cells;
  console::set_attribute(attr);
  console::go_to(bar.left + p + 2, bar.bar_row);
  put_spaces(step);
  bar.painted = p + step;
  // The terminal shows the bar while the work runs, not only at its end.
  if (console::progress_due()) console::show();
  return 0;
}

}  // namespace ui
