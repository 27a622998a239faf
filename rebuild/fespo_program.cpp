/*
 * Runs the rebuild program: the library's standard start-up draws its frame and column titles,
 * then the counters show and the main loop takes over.
 */
#include "rebuild/fespo_program.h"

#include "app/main_loop.h"
#include "rebuild/fespo_profile.h"
#include "rebuild/rebuild_frame.h"
#include "rebuild/rebuild_menu.h"
#include "records/account_index.h"
#include "ui/work_area.h"

namespace fespo {

FespoProgram& program() {
  static FespoProgram state;
  return state;
}

// Searches the account index by typed_account_text; callers take a negative slot as no account.
int find_account_by_typed_number() {
  return records::find_account_slot_by_text(app::account_index, program().typed_account_text.data());
}

int rebuild_main(int argc, char** argv) {
  FespoProgram& fespo = program();
  const app::ProgramEnd end = app::run_standard_startup(program_profiles::fespo(), argc, argv, fespo.files, [] {
    draw_rebuild_frame();
    ui::draw_column_titles();
  });
  if (end.ends()) return end.status();
  // The next entry follows the journal's last index: 41 when it is 40.
  fespo.next_entry_number = fespo.files.journal_header.last_index + 1;
  show_counters(fespo.files.account_header.account_count, fespo.files.journal_header.last_index);
  return app::run_main_loop(fespo_main_loop());
}

}  // namespace fespo
