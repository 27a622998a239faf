#include "ui/messages.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace ui {
namespace {

constexpr int kMessageColumn = 41;
constexpr std::uint8_t kMessageAttribute = 0x40;
constexpr int kAfterMessageAttribute = 0x02;
constexpr std::size_t kMessageWidth = 31;  // "%-31s"
constexpr int kMessageBlanks = 38;
constexpr int kStatusBlanks = 40;
constexpr int kWarnBlanks = 20;

int bottom_row() { return 25; }

int status_row() { return screen_profile().status_line_on_row_h ? screen_height : bottom_row(); }

// blank_whole: the blanks after the pause cover the whole text, not only
// the 38 columns every message blanks.
void show_message_from(int column, const char* text, bool blank_whole) {
  if (!text || !*text) return;
  std::string shown(text);
  if (shown.size() < kMessageWidth) shown.resize(kMessageWidth, ' ');
  // Written as cells and cut at the window's right edge: a long text must
  // not wrap onto the next row or scroll the screen.
  const auto info = console::console_info();
  const int x = info.window_left + column - 1;
  const int y = info.window_top + bottom_row() - 1;
  const int room = std::max(info.window_right - x + 1, 0);
  if (static_cast<int>(shown.size()) > room) shown.resize(static_cast<std::size_t>(room));
  std::vector<console::Cell> cells;
  for (char c : shown)
    cells.push_back(console::Cell{static_cast<std::uint8_t>(c), kMessageAttribute});
  console::put_cells(x, y, cells.data(), static_cast<int>(cells.size()));
  console::go_to(column + static_cast<int>(cells.size()), bottom_row());
  console::set_attribute(kAfterMessageAttribute);
  console::ring_bell();
  if (screen_profile().message_pause_seconds > 0) console::pause_seconds(screen_profile().message_pause_seconds);
  console::go_to(column, bottom_row());
  const int shown_cells = static_cast<int>(cells.size());
  if (!blank_whole || shown_cells <= kMessageBlanks) {
    put_spaces(kMessageBlanks);
    return;
  }
  // The blanks cover the whole of a longer text, so that no end of it
  // stays on the row; written as cells, as the text was, so that the
  // row's last column does not wrap.
  const std::vector<console::Cell> blanks(cells.size(), console::Cell{' ', kAfterMessageAttribute});
  console::put_cells(x, y, blanks.data(), shown_cells);
  console::go_to(column + shown_cells - 1, bottom_row());
}

}  // namespace

void show_message(const char* text) { show_message_from(kMessageColumn, text, false); }

void show_whole_message(const std::string& text) {
  const auto info = console::console_info();
  const int room = info.window_right - (info.window_left + kMessageColumn - 1) + 1;
  const int over = static_cast<int>(text.size()) - room;
  show_message_from(over > 0 ? std::max(kMessageColumn - over, 1) : kMessageColumn, text.c_str(), true);
}

void status_line(int n) {
  const int row = status_row();
  console::go_to(1, row);
  if (n < 0) {
    console::set_attribute(colour(1010));
    put_spaces(kStatusBlanks);
    console::go_to(1, row);
    return;
  }
  console::set_attribute(colour(1022));
  console::print("%-*s", screen_profile().status_line_width, message(n));
  console::set_attribute(colour(1010));
}

void warn_message() {
  const WarnVariant* warn = screen_profile().warn;
  if (!warn) return;
  console::go_to(1, bottom_row());
  console::set_attribute(colour_or_attribute(warn->shown));
  console::print("%s", message(warn->line));
  console::ring_bell();
  if (warn->pause_seconds > 0) console::pause_seconds(warn->pause_seconds);
  console::go_to(1, bottom_row());
  console::set_attribute(colour_or_attribute(warn->cleared));
  put_spaces(kWarnBlanks);
}

}  // namespace ui
