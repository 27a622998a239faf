#include "rebuild/rebuild_change.h"

#include "app/failed_call.h"
#include "console/file_replacement.h"
#include "console/guarded_change.h"
#include "rebuild/fespo_lines.h"
#include "rebuild/fespo_program.h"
#include "records/company_files.h"
#include "ui/globals.h"

namespace fespo {
namespace {

app::ChangeKind running_kind = app::ChangeKind::rebuild;

}  // namespace

void run_made_good_by_rebuild(app::ChangeKind kind, const std::function<void()>& work) {
  console::GuardedChange change;
  if (const auto journal = records::journal_file_path(ui::path_prefix.data(), ui::company_number.data()))
    change.creates(console::replacement_working_path(*journal));
  FespoProgram& fespo = program();
  fespo.running_change = &change;
  running_kind = kind;
  work();
  fespo.running_change = nullptr;
  // Whatever the work came to, it has told it, and the journal's archive
  // state says whether the rebuild is still needed: the change file has
  // nothing more to tell. One that cannot go is undone, which leaves the
  // files as the work left them (nothing was kept) and removes it; one
  // gone whose removal did not reach the disk is said: a power cut could
  // bring it back.
  if (!change.active()) return;
  if (const console::IoResult committed = change.commit(); !committed) {
    if (change.active()) {
      static_cast<void>(change.undo());
    } else {
      app::show_failed_call(line::written_not_on_disk, committed, app::FailureKind::replaced_not_on_disk);
    }
  }
}

console::IoResult begin_running_change() {
  console::GuardedChange* change = program().running_change;
  if (!change || change->active()) return {};
  return app::begin_company_change(*change, running_kind);
}

}  // namespace fespo
