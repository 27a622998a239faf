/*
 * Runs the journal program's utilities list: a pick list drawn in a saved screen area, whose
 * 1-based choice selects one utility and is kept 0-based in utility_choice so the next opening
 * starts on it. Each branch puts the area back after its utility, except the banner, which
 * restores it before drawing so the banner box stays shown.
 */
#include <cstdio>

#include "console/screen.h"
#include "journal/utilities.h"
#include "journal/vosk_lines.h"
#include "ui/saved_area.h"
#include "journal/vosk_state.h"
#include "ui/banner.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/pick_list.h"

namespace journal {
namespace {

constexpr int kListTexts = 7;

// The values equal the 1-based numbers the pick list returns, so chosen can be switched on
// directly; 2 and 3 reach the default branch.
enum UtilityEntry : int {
  utility_journal_size = 1,
  utility_unused_2 = 2,
  utility_unused_3 = 3,
  utility_function_keys = 4,
  utility_banner = 5,
  utility_console_information = 6,
};

}  // namespace

int utility_choice = 0;

void show_console_information() {
  const console::ConsoleInfo& info = vosk.console_information;
  console::set_attribute(ui::colour(1010));
  console::go_to(1, 6);
  console::print("window0 left      %2d\r\n", info.window_left);
  console::print("window top       %2d\r\n", info.window_top);
  console::print("window right     %2d\r\n", info.window_right);
  console::print("window bottom    %2d\r\n", info.window_bottom);
  console::print("attribute        %2d\r\n", info.attribute);
  console::print("normal attribute %2d\r\n", info.normal_attribute);
  console::print("current mode     %2d\r\n", info.mode);
  console::print("screen height    %2d\r\n", info.height);
  console::print("screen width     %2d\r\n", info.width);
  console::print("current x        %2d\r\n", info.cursor_x);
  console::print("current y        %2d\r\n", info.cursor_y);
}

void journal_utilities_menu() {
  ui::SavedArea area(40, 7, 75, 22);
  const int chosen =
      ui::pick_list_from_lines(ui::box_shadow, 40, 7, ui::colour(979), kListTexts, utility_choice + 1, line::utilities_title);
  // A choice of 4 stores 3, and the next opening passes 4 back as its start entry; no choice
  // (below 1) resets it to the first entry.
  utility_choice = chosen >= 1 ? chosen - 1 : 0;
  switch (chosen) {
    case utility_journal_size:
      // A size refused or not written has been told; the list ends either way.
      static_cast<void>(set_journal_size());
      break;
    case utility_function_keys:
      print_function_key_labels();
      break;
    case utility_banner:
      // The banner box stays on the screen: the list's area is put back
      // first.
      area.restore();
      ui::show_banner(0, ui::colour(978));
      ui::show_banner(1, ui::colour(978));
      return;
    case utility_console_information:
      show_console_information();
      break;
    default:  // entries 2 and 3, or no choice
      break;
  }
  area.restore();
}

}  // namespace journal
