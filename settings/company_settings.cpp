#include "settings/company_settings.h"

#include <cstring>

#include "app/main_loop.h"
#include "app/startup.h"
#include "console/screen.h"
#include "settings/colours.h"
#include "settings/company_data_editors.h"
#include "settings/dazezid_profile.h"
#include "settings/printer_settings.h"
#include "settings/register_editors.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/pick_list.h"

namespace settings {
namespace {

constexpr const char* kBuildLine = " Dazezid 011 of 4-3-2022 ";

// The sub-menus: a pick list of a title and three entries at (3, 6).
constexpr int kSubMenuLeft = 3, kSubMenuTop = 6;
constexpr int kSubMenuTexts = 4;

// Offers the sub-menu until Esc (or Left or Right), each time on the entry
// chosen last, and runs the chosen entry's editor.
void run_sub_menu(int title_line, int& last_entry, void (*const editors[3])()) {
  for (;;) {
    const int entry = ui::pick_list_from_lines(ui::box_shadow, kSubMenuLeft, kSubMenuTop, ui::colour(969),
                                               kSubMenuTexts, last_entry, title_line);
    if (entry < 1 || entry > 3) return;
    last_entry = entry;
    editors[entry - 1]();
  }
}

app::MainLoop settings_main_loop() {
  app::MainLoop loop;
  loop.items[1] = company_data_menu;
  loop.items[2] = printer_menu;
  loop.items[3] = edit_print_options;
  // An editor's box is titled with its menu item, message line n of item n.
  loop.items[4] = [] { edit_language(4); };
  loop.items[5] = [] { edit_class_map(5); };
  loop.items[6] = [] { edit_access_data(6); };
  loop.items[7] = [] { edit_currencies(7); };
  loop.items[8] = [] { edit_digit_settings(8); };
  loop.items[9] = edit_extra_options;
  loop.items[10] = [] { edit_second_printer_table(); };
  loop.items[11] = edit_colours;
  // Every write was checked when it was made, and the program ends here:
  // a close that fails has nothing left to tell.
  loop.close_files = [] { static_cast<void>(state().files.company.close()); };
  return loop;
}

}  // namespace

void show_settings_banner() {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  console::set_attribute(ui::colour(1022));
  ui::draw_box(ui::box_frame, 1, 4, w, h - 1, ui::colour(977), ui::message(line::title));
  console::go_to(w / 2 - static_cast<int>(std::strlen(kBuildLine)) / 2, h - 1);
  console::print("%s", kBuildLine);
}

void company_data_menu() {
  // The editors of the company data are titled with its item, item 1.
  static void (*const editors[3])() = {
      [] { edit_address_lines(1); },
      edit_general_options,
      [] { edit_language(1); },
  };
  run_sub_menu(line::company_data_menu_title, state().company_data_entry, editors);
}

void printer_menu() {
  static void (*const editors[3])() = {
      edit_printer_devices,
      [] { edit_printer_codes(); },
      [] { edit_printer_profiles(); },
  };
  run_sub_menu(line::printer_menu_title, state().printer_entry, editors);
}

int company_settings_main(int argc, char** argv) {
  // The program's profile opens the company record alone (kept open for the
  // run) and takes the texts in the language of argument 3.
  if (const app::ProgramEnd end =
          app::run_standard_startup(program_profiles::dazezid(), argc, argv, state().files, show_settings_banner);
      end.ends())
    return end.status();
  return app::run_main_loop(settings_main_loop());
}

}  // namespace settings
