#include "ui/entry_line_echo.h"

#include <algorithm>

#include "console/screen.h"
#include "ui/globals.h"

namespace ui {

EntryLineEcho::EntryLineEcho(const EntryLineWriter& writer, int window_rows, std::size_t capacity)
    : writer_(writer),
      window_rows_(std::max(window_rows, 1)),
      lines_(capacity, [this](RowRing<Line>& kept) { write_kept(kept); }) {}

void EntryLineEcho::add(const records::JournalRecord& e, long n) {
  const int length = writer_.line_length(e, n);
  if (length == 0) {
    PutOffRows<Line>::write_now();
    writer_.write_line(e, n);
    return;
  }
  if (writer_.lines_run_on && lines_.rows().empty()) {
    // Where the first line starts (asked before the lines are put off:
    // any use of the screen writes what is put off).
    const console::ConsoleInfo info = console::console_info();
    x_ = info.cursor_x;
    y_ = info.cursor_y;
  }
  lines_.put_off(Line{e, n, length}, [this](const Line& dropped) {
    if (!writer_.lines_run_on) return;
    // The cursor moves on as writing the line would have moved it: a new
    // row at each filled row, the window scrolling at its last.
    const int written = x_ - 1 + dropped.length;
    y_ = std::min(window_rows_, y_ + written / screen_width);
    x_ = written % screen_width + 1;
  });
}

void EntryLineEcho::write_kept(RowRing<Line>& kept) {
  if (kept.any_dropped()) {
    if (writer_.lines_run_on) console::go_to(x_, y_);
    writer_.after_left_out();
  }
  kept.take_all([this](const Line& line) { writer_.write_line(line.entry, line.n); });
}

}  // namespace ui
