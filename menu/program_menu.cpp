/*
 * Draws the two-column program menu and loops on a two-character choice field. A typed number runs
 * an item, the arrow keys move a mark, and the function keys open help, the note editor, the run
 * log check or the item editor. menu_cursor keeps the marked item (0 for none) across redraws.
 * next_draw_flag makes the first draw log B and each draw after an item log E.
 */
#include "menu/program_menu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "app/startup.h"
#include "console/process.h"
#include "console/screen.h"
#include "menu/backup_and_editor.h"
#include "menu/beep.h"
#include "menu/item_edit.h"
#include "menu/key_help.h"
#include "menu/menu_items.h"
#include "menu/taviro_lines.h"
#include "menu/note_line.h"
#include "menu/run_log.h"
#include "menu/taviro_state.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/header.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace taviro {
namespace {

constexpr int kMarkAttribute = 0x70;
constexpr int kLeave = 0;
constexpr int kChangeCompany = -1;

// The flag of the run log line written by the next menu draw.
RunLogFlag next_draw_flag = RunLogFlag::begin;

// Output longer than 127 characters is cut by snprintf.
std::string formatted(const char* format, const char* text, int number) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, text, number);
  return buffer;
}

void draw_menu() {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  ui::draw_header();
  console::set_attribute(2);
  ui::draw_box(ui::box_frame, 1, 4, w, h - 1, ui::colour(978), ui::message(line::window_title));
  // The menu asks for nothing on the bottom row: the login's last prompt
  // goes.
  ui::status_line(-1);
  // Logs B on the first draw after run_program_menu starts, and E on each redraw after an item
  // ran.
  append_run_log(0, next_draw_flag);

  console::set_attribute(ui::colour(978));
  for (int j = 1; j <= kItemsPerColumn; ++j) {
    // Row j holds item j at column 3 and item j+16 at column 40; an item with an empty title
    // leaves its place blank.
    for (const int k : {j, j + kItemsPerColumn}) {
      if (item_title(k)[0] == '\0') continue;
      console::go_to(k <= kItemsPerColumn ? 3 : 40, j + 4);
      console::set_foreground(ui::colour(1011));
      console::print("%-2d - ", k);
      console::set_foreground(ui::colour(1018));
      console::print("%s", item_title(k));
    }
  }
  console::set_foreground(ui::colour(1023));
  console::go_to(1, 22);
  ui::draw_tee_line(w);
  ui::print_at(3, 23, ui::colour(978), "%s", ui::message(line::key_hints_left));
  ui::print_at(44, 23, ui::colour(978), "%s", ui::message(line::key_hints_right));
  console::set_attribute(ui::colour(978));
  const int version = ui::company_record.record_version;
  print_centred(kFootCentre, 22, formatted(" (C) %s (%d) ", template_name_line.data(), version));
  show_note_line();
  console::set_attribute(ui::colour(978));
  print_centred(kFootCentre, 24, formatted(" %s %d bit ", kBuildLine, 32));
  if (menu_cursor != 0) {
    console::set_attribute(kMarkAttribute);
    print_item_title(menu_cursor);
  }
  console::set_attribute(ui::colour(1010));
}

// The mark moves from the item marked to item `to`.
void mark_item(int to) {
  if (menu_cursor != 0) {
    console::set_foreground(ui::colour(1018));
    print_item_title(menu_cursor);
  }
  menu_cursor = to;
  console::set_attribute(kMarkAttribute);
  print_item_title(menu_cursor);
}

void move_mark(int key) {
  const int marked = menu_cursor;
  if (key == ui::key::up) {
    // Up from item 1 or from no mark wraps to 32; Down from 32 or from no mark goes to 1.
    mark_item(marked <= 1 ? kMenuItems : marked - 1);
  } else if (key == ui::key::down) {
    mark_item(marked == kMenuItems || marked == 0 ? 1 : marked + 1);
  } else if (key == ui::key::left) {
    // Left and Right switch columns on the same row and stay at the edge: Right from 5 goes to 21,
    // Right from 20 stays.
    if (marked > kItemsPerColumn) mark_item(marked - kItemsPerColumn);
  } else if (key == ui::key::right) {
    if (marked < kItemsPerColumn + 1) mark_item(marked + kItemsPerColumn);
  }
}

// The number the choice field holds: one or two digits, or the -1 of F8.
[[nodiscard]] bool choice_number(const char* text, int& n) {
  if (std::strcmp(text, "-1") == 0) {
    n = kChangeCompany;
    return true;
  }
  const std::size_t length = std::strlen(text);
  // Only one or two digits are accepted: "05" gives 5, while "5a" and "123" are refused.
  if (length < 1 || length > 2) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  n = std::atoi(text);
  return true;
}

enum class [[nodiscard]] AfterChoice { stay, change_company, leave };

// Runs item n: a program of the suite (1 to 30), the backup (31) or the
// editor (32), then the menu again; 0 ends the program, -1 changes
// company. A number that names no item only rings the bell.
AfterChoice choose(int n) {
  if (n > kMenuItems || n < kChangeCompany) {
    beep(1);
    return AfterChoice::stay;
  }
  console::set_attribute(ui::colour(978));
  console::go_to(2, 23);
  ui::put_spaces(78);
  console::go_to(2, 23);
  if (n == kLeave) {
    append_run_log(0, RunLogFlag::quit);
    console::set_attribute(15);
    return AfterChoice::leave;
  }
  if (n == kChangeCompany) {
    append_run_log(0, RunLogFlag::quit);
    return AfterChoice::change_company;
  }
  ui::print_at(2, 23, ui::colour(962), "%s", item_title(n));
  append_run_log(n, RunLogFlag::start);
  // The S line just written is answered by E at the next menu draw.
  next_draw_flag = RunLogFlag::end;
  const std::string command = item_command(n);
  // An item without a command logs S but runs nothing and does not redraw the menu.
  if (command.empty()) return AfterChoice::stay;
  if (n <= kLastProgramItem) {
    // Each program gets the drive path, the company number and the language after its own name.
    const std::vector<std::string> arguments = {command, ui::path_prefix.data(), ui::company_number.data(),
                                                text_language.data()};
    if (console::run_program(command, arguments) == console::kStartFailed) beep(1);
  } else if (n == kLastProgramItem + 1) {
    // The menu comes back after the backup whatever it did.
    static_cast<void>(backup_to_floppy());
  } else {
    run_editor();
  }
  // Keys typed while the item ran are dropped so that they do not reach the choice field.
  app::drop_typed_ahead_keys();
  draw_menu();
  return AfterChoice::stay;
}

// What a choice means for the menu: nothing (it goes on), or its end.
bool menu_ends(AfterChoice after, app::ProgramEnd& end) {
  // change_company returns end unchanged, and the caller takes that as a change of company.
  if (after == AfterChoice::leave) end = app::ProgramEnd::with_status(0);
  return after != AfterChoice::stay;
}

}  // namespace

app::ProgramEnd run_program_menu() {
  // Reset on every entry, including after a change of company, so that the run log shows B first.
  next_draw_flag = RunLogFlag::begin;
  draw_menu();
  app::ProgramEnd end;
  for (;;) {
    console::set_attribute(ui::colour(1010));
    const int key = ui::edit_field(ui::EditStart::recall_on_enter, 40, 23, "##");
    // F8 becomes the text -1, so it takes the same path as a typed -1.
    if (key == ui::key::f(8)) ui::set_edit_buffer("-1");
    console::set_attribute(ui::colour(978));
    if (key == ui::key::esc) beep(1);
    // Clearing the field lets Right move the mark instead of choosing a typed number.
    if (key == ui::key::right) ui::set_edit_buffer("");

    int n = 0;
    // Text in the field wins over the key: a valid number is chosen, other text is cleared, and
    // either way the field is read again.
    if (ui::edit_buffer[0] != '\0') {
      if (choice_number(ui::edit_buffer, n)) {
        if (menu_ends(choose(n), end)) return end;
      } else {
        ui::set_edit_buffer("");
      }
      continue;
    }
    if (key == ui::key::f(1)) {
      show_key_help();
    } else if (key == ui::key::f(2)) {
      edit_note_line();
    } else if (key == ui::key::f(3)) {
      if (menu_ends(choose(kLeave), end)) return end;
    } else if (key == ui::key::f(7)) {
      check_run_log();
      console::set_attribute(ui::colour(1010));
    } else if (key == ui::key::f(9)) {
      if (end = edit_marked_item(); end.ends()) return end;
    } else if (key == ui::key::up || key == ui::key::down || key == ui::key::left || key == ui::key::right) {
      move_mark(key);
    } else if (key == ui::key::enter && menu_cursor != 0) {
      if (menu_ends(choose(menu_cursor), end)) return end;
    }
  }
}

}  // namespace taviro
