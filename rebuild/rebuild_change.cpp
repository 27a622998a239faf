#include "rebuild/rebuild_change.h"

#include "console/file_replacement.h"
#include "rebuild/fespo_program.h"
#include "records/company_files.h"
#include "ui/globals.h"

namespace fespo {

void run_made_good_by_rebuild(app::ChangeKind kind, const std::function<void()>& work) {
  app::CompanyChange change(kind);
  if (const auto journal = records::journal_file_path(ui::path_prefix.data(), ui::company_number.data()))
    change.creates(console::replacement_working_path(*journal));
  FespoProgram& fespo = program();
  fespo.running_change = &change;
  work();
  fespo.running_change = nullptr;
  // Whatever the work came to, it has told it, and the journal's archive
  // state says whether the rebuild is still needed: the change file has
  // nothing more to tell. One that cannot go is undone, which leaves the
  // files as the work left them (nothing was kept) and removes it, or, once
  // the rebuild decided it, left to the next start, which finishes it.
  if (change.active()) static_cast<void>(change.commit());
}

console::IoResult begin_running_change() {
  app::CompanyChange* change = program().running_change;
  if (!change || change->active()) return {};
  return change->begin();
}

}  // namespace fespo
