#include "closing/darvik_program.h"

#include "app/main_loop.h"
#include "closing/closing_dialog.h"
#include "closing/closing_frame.h"
#include "console/screen.h"

namespace darvik {

DarvikProgram& program() {
  static DarvikProgram state;
  return state;
}

void reload_company() {
  DarvikProgram& p = program();
  app::open_company_record(p.files);
  console::go_to(1, 5);
  app::open_accounts_file(p.files);
  show_account_count();
}

void closing_main(int argc, char** argv) {
  DarvikProgram& p = program();
  app::run_standard_startup(ui::Program::darvik, argc, argv, p.files, draw_closing_frame);
  show_account_count();
  app::MainLoop loop;
  loop.items[1] = run_year_end_closing;
  loop.close_files = [] { program().files.accounts.close(); };
  app::run_main_loop(loop);
}

}  // namespace darvik
