#include "ui/help.h"

#include <array>
#include <cstdio>

#include "console/process.h"
#include "console/screen.h"
#include "ui/globals.h"

namespace ui {

void show_help(const char* command) {
  if (help_command[0] == '\0') {
    std::snprintf(help_command.data(), help_command.size(), "%s", command ? command : "");
    return;
  }
  // The whole screen, not only its first 80 columns: a viewer that draws
  // across all 96 columns leaves nothing behind.
  std::array<console::Cell, console::kScreenColumns * console::kScreenRows> saved;
  const int x = console::cursor_x();
  const int y = console::cursor_y();
  // The whole screen is always kept and put back.
  static_cast<void>(console::save_rect(1, 1, console::kScreenColumns, console::kScreenRows, saved.data()));
  // The help is only shown: how the viewer ended, or that the shell could
  // not be started at all, changes nothing here, and the screen comes back
  // either way.
  static_cast<void>(console::run_command(help_command.data()));
  static_cast<void>(console::restore_rect(1, 1, console::kScreenColumns, console::kScreenRows, saved.data()));
  console::go_to(x, y);
}

}  // namespace ui
