#include "ui/screen_primitives.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string_view>

#include "console/screen.h"
#include "ui/globals.h"

namespace ui {

void put_char_n(int count, int ch) {
  // As many put_char calls, written a row's width at a time.
  char run[console::kScreenColumns];
  std::memset(run, ch, sizeof run);
  for (int left = count; left > 0; left -= console::kScreenColumns)
    console::put_text(std::string_view(run, static_cast<std::size_t>(std::min(left, console::kScreenColumns))));
}

void put_spaces(int count) { put_char_n(count, ' '); }

void draw_tee_line(int width) {
  console::put_char(0xC3);
  put_char_n(width - 2, screen_profile().tee_rule);
  console::put_char(0xB4);
}

void print_at(int x, int y, int attribute, const char* format, ...) {
  console::go_to(x, y);
  console::set_attribute(attribute);
  std::va_list args;
  va_start(args, format);
  console::vprint(format, args);
  va_end(args);
}

void scroll_area_line(int direction, int, int left, int top, int right, int bottom, int) {
  // A rectangle that is not on the screen is not moved: there is nothing
  // of it to scroll.
  if (direction == 0) {
    static_cast<void>(console::move_rect(left, top + 1, right, bottom, left, top));
  } else if (direction == 1) {
    static_cast<void>(console::move_rect(left, top, right, bottom - 1, left, top + 1));
  }
}

}  // namespace ui
