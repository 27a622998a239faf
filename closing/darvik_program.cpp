/*
 * Holds the closing program's one state and runs it: the shared start-up with the darvik profile,
 * the account count, menu item 1 set to the year-end closing, then the main loop; reload_company
 * reopens both files after a closing.
 */
#include "closing/darvik_program.h"

#include <string>

#include "app/main_loop.h"
#include "app/program_profile.h"
#include "app/failed_call.h"
#include "closing/closing_dialog.h"
#include "closing/closing_frame.h"
#include "closing/darvik_profile.h"
#include "console/screen.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace darvik {

DarvikProgram& program() {
  static DarvikProgram state;
  return state;
}

app::ProgramEnd reload_company() {
  DarvikProgram& p = program();
  // An end from the company record returns before the accounts file is touched, so the count is
  // shown only after both opened.
  if (app::ProgramEnd end = app::open_company_record(p.files); end.ends()) return end;
  console::go_to(1, 5);
  if (app::ProgramEnd end = app::open_accounts_file(p.files); end.ends()) return end;
  show_account_count();
  return {};
}

void show_accounts_read_failure(const console::IoResult& failure) { app::show_failed_call(app::FailureKind::read, failure); }

int closing_main(int argc, char** argv) {
  DarvikProgram& p = program();
  if (app::ProgramEnd end = app::run_standard_startup(program_profiles::darvik(), argc, argv, p.files, draw_closing_frame);
      end.ends())
    return end.status();
  show_account_count();
  app::MainLoop loop;
  loop.items[1] = run_year_end_closing;
  // The accounts file was only read: its close has nothing to lose.
  loop.close_files = [] { static_cast<void>(program().files.accounts.close()); };
  return app::run_main_loop(loop);
}

}  // namespace darvik
