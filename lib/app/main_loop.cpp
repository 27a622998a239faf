#include "app/main_loop.h"

#include <algorithm>
#include <string>

#include "app/program_profile.h"
#include "console/console.h"
#include "console/screen.h"
#include "console/text_format.h"
#include "ui/banner.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/library_lines.h"
#include "ui/menu_bar.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace app {

void draw_archive_warning() {
  const ProfileLines& lines = profile_lines();
  if (lines.archive_title < 0) return;
  const ArchiveWarningBox& box = startup_profile().archive_box;
  // The banner of the start lies where the warning goes: it goes first, so
  // that the two boxes do not overwrite each other (and putting back what
  // was under the banner cannot take a piece of the warning later).
  if (ui::banner_shown) ui::show_banner(0, 0);
  const int attr = ui::colour_or_attribute(box.paint);
  ui::draw_box(8, box.left, box.top, box.right, box.bottom, attr, ui::message(lines.archive_title));
  char formatted[64];
  std::string text =
      console::format_text(formatted, sizeof formatted, box.text_format, ui::message(lines.archive_text)) >= 0 ? formatted
                                                                                                           : "";
  // The text stays inside the frame: centred between its sides, or where
  // the program puts it when it fits there, moved left where it would
  // reach the right side, and cut where it is wider than the box.
  const int inside_left = box.left + 1;
  const int inside_width = box.right - box.left - 1;
  if (static_cast<int>(text.size()) > inside_width) text.resize(static_cast<std::size_t>(inside_width));
  const int width = static_cast<int>(text.size());
  int x = box.text_centred ? (box.left + box.right) / 2 - width / 2 : box.text_x;
  x = std::max(inside_left, std::min(x, inside_left + inside_width - width));
  console::go_to(x, box.text_y);
  console::set_attribute(attr);
  console::print("%s", text.c_str());
}

void drop_typed_ahead_keys() {
  while (console::key_available()) ui::read_key();
}

int run_main_loop(const MainLoop& loop) {
  const StartupProfile& s = startup_profile();
  for (;;) {
    if (loop.archive_state && *loop.archive_state != 0) draw_archive_warning();
    if (loop.show_prompt) {
      loop.show_prompt();
    } else {
      ui::status_line(ui::line::main_prompt);
    }
    const int item = ui::menu_bar();
    if (s.hides_banner_after_menu) ui::show_banner(0, 0);
    if (s.clears_status_after_menu) ui::status_line(-1);
    if (item == 0) {
      if (loop.close_files) loop.close_files();
      return 0;
    }
    if (item >= 1 && item <= 12 && loop.items[static_cast<std::size_t>(item)]) {
      if (const ProgramEnd end = loop.items[static_cast<std::size_t>(item)](); end.ends()) return end.status();
    } else if (s.uses_warn_message) {
      ui::warn_message();
    } else {
      ui::status_line(-1);
      ui::show_message(ui::message(ui::line::no_function));
    }
    if (s.drains_typed_ahead) drop_typed_ahead_keys();
  }
}

}  // namespace app
