/*
 * Fills the library's main loop with this program's menu items and runs it, and implements the
 * statements and information submenus. Each submenu saves the screen area under its pick list and
 * gives up if that fails. It then remembers the 0-based choice in the program state so the list
 * reopens on it, and restores the area before leaving.
 */
#include "statements/quorvent/quorvent_menus.h"

#include "app/info_boxes.h"
#include "app/main_loop.h"
#include "statements/quorvent/balance_sheet.h"
#include "statements/quorvent/quorvent_lines.h"
#include "statements/quorvent/quorvent_screen.h"
#include "statements/quorvent/quorvent_state.h"
#include "statements/shared/statement_runs.h"
#include "statements/shared/statement_state.h"
#include "ui/banner.h"
#include "ui/globals.h"
#include "ui/pick_list.h"
#include "ui/saved_area.h"

namespace statements {
namespace {

// The info submenu's entries (0-based, as remembered); the statements
// submenu's entries are the runs' modes.
enum InfoEntry : int {
  info_company = 0,
  info_printer = 1,
  info_banner = 2,
};

// The information boxes of the library, with this program's message lines
// and the current directory.
void show_information_box(int entry) {
  if (entry == info_company) {
    app::show_company_info(kInfoBoxes);
  } else {
    app::show_printer_profile(kInfoBoxes);
  }
}

}  // namespace

void statements_menu() {
  const ui::SavedArea area(14, 7, 47, 23);
  if (!area.saved()) return;
  // The pick list counts from 1, so the remembered choice is passed as choice + 1 and the result
  // lowered by one: a remembered 2 opens on the third entry, and picking the first entry stores 0.
  const int choice =
      ui::pick_list_from_lines(8, 14, 7, ui::colour(979), 6, quorvent.statements_choice + 1,
                               quorvent::line::statements_title) - 1;
  quorvent.statements_choice = choice;
  area.restore();
  // The submenu's entries are numbered as the runs' modes.
  const auto mode = static_cast<StatementMode>(choice);
  if (mode == StatementMode::statement_on_screen || mode == StatementMode::statement_printed) {
    // The bottom lines are redrawn for the running-balance layout during the run and set back to
    // the statement layout afterwards.
    draw_report_bottom_lines(ReportLayout::running_balance);
    account_statement_by_scan(mode);
    draw_report_bottom_lines(ReportLayout::statement);
  } else if (mode == StatementMode::cards_on_screen || mode == StatementMode::cards_printed) {
    draw_report_bottom_lines(ReportLayout::running_balance);
    account_ledger_cards(mode);
    draw_report_bottom_lines(ReportLayout::statement);
  } else {
    // Any other result, including one outside the four run modes, makes the list reopen on its
    // first entry next time.
    quorvent.statements_choice = 0;
  }
}

void info_menu() {
  const ui::SavedArea area(40, 7, 75, 24);
  if (!area.saved()) return;
  const int choice = ui::pick_list_from_lines(8, 40, 7, ui::colour(979), 9, quorvent.info_choice + 1,
                                              quorvent::line::information_title) - 1;
  quorvent.info_choice = choice;
  if (choice == info_company || choice == info_printer) {
    show_information_box(choice);
  } else if (choice == info_banner) {
    // The area is restored before the banner is shown and the function returns, so the saved area
    // is not drawn back over the banner.
    area.restore();
    ui::show_banner(1, ui::colour(978));
    return;
  } else {
    quorvent.info_choice = 0;
  }
  area.restore();
}

int run_balance_sheet_menu() {
  app::MainLoop loop;
  loop.items[2] = [] { statements_menu(); };
  loop.items[8] = [] { statements_menu(); };
  loop.items[3] = [] { balance_menu(); };
  loop.items[9] = [] { balance_menu(); };
  loop.items[12] = [] { info_menu(); };
  loop.close_files = [] { close_statement_files(); };
  loop.archive_state = &state.archive_state;
  loop.show_prompt = [] { show_prompt_line(quorvent::line::main_prompt); };
  return app::run_main_loop(loop);
}

}  // namespace statements
