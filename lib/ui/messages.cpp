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

int status_row() { return profile().status_line_on_row_h ? screen_height : bottom_row(); }

}  // namespace

void show_message(const char* text) {
  if (!text || !*text) return;
  std::string shown(text);
  if (shown.size() < kMessageWidth) shown.resize(kMessageWidth, ' ');
  // Written as cells and cut at the window's right edge: a long text must
  // not wrap onto the next row or scroll the screen.
  const auto info = console::console_info();
  const int x = info.window_left + kMessageColumn - 1;
  const int y = info.window_top + bottom_row() - 1;
  const int room = std::max(info.window_right - x + 1, 0);
  if (static_cast<int>(shown.size()) > room) shown.resize(static_cast<std::size_t>(room));
  std::vector<console::Cell> cells;
  for (char c : shown)
    cells.push_back(console::Cell{static_cast<std::uint8_t>(c), kMessageAttribute});
  console::put_cells(x, y, cells.data(), static_cast<int>(cells.size()));
  console::go_to(kMessageColumn + static_cast<int>(cells.size()), bottom_row());
  console::set_attribute(kAfterMessageAttribute);
  console::ring_bell();
  if (profile().message_pause_seconds > 0) console::pause_seconds(profile().message_pause_seconds);
  console::go_to(kMessageColumn, bottom_row());
  put_spaces(kMessageBlanks);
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
  console::print("%-*s", profile().status_line_width, message(n));
  console::set_attribute(colour(1010));
}

void warn_message() {
  const WarnVariant* warn = profile().warn;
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
