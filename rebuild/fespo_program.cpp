#include "rebuild/fespo_program.h"

#include "app/main_loop.h"
#include "rebuild/rebuild_frame.h"
#include "rebuild/rebuild_menu.h"
#include "ui/work_area.h"

namespace fespo {

FespoProgram& program() {
  static FespoProgram state;
  return state;
}

void rebuild_main(int argc, char** argv) {
  FespoProgram& fespo = program();
  app::run_standard_startup(ui::Program::fespo, argc, argv, fespo.files, [] {
    draw_rebuild_frame();
    ui::draw_column_titles();
  });
  fespo.next_entry_number = fespo.files.journal_header.last_index + 1;
  show_counters(fespo.files.account_header.account_count, fespo.files.journal_header.last_index);
  app::run_main_loop(fespo_main_loop());
}

}  // namespace fespo
