#include "rebuild/renumber.h"

#include "app/journal_record_line.h"
#include "rebuild/rebuild_frame.h"
#include "app/operations_password.h"
#include "console/screen.h"
#include "rebuild/fespo_lines.h"
#include "rebuild/fespo_program.h"
#include "rebuild/journal_rewrite.h"
#include "ui/globals.h"
#include "ui/messages.h"
#include "ui/work_area.h"

namespace fespo {

namespace {

// The whole operations password fits the field.
constexpr const char* kPasswordMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";

}  // namespace

void renumber_journal() {
  // The password's field stands on the work area's last row: nothing of an
  // earlier item's rows (the settled marks' accounts) stays beside it.
  console::set_attribute(ui::colour(1010));
  ui::clear_work_area();
  ui::status_line(line::operations_password);
  console::set_foreground(ui::colour(1010));
  const bool confirmed = app::ask_operations_password(2, 23, kPasswordMask).matches;
  ui::clear_work_area();
  if (!confirmed) return;

  FespoProgram& fespo = program();
  JournalImage journal;
  int n = 0;
  if (!load_journal(fespo, journal, n)) return;
  ui::status_line(line::maintenance_running);
  console::set_window(2, 6, ui::screen_width - 1, ui::screen_height - 2);
  console::set_attribute(ui::colour(1010));
  console::clear_window();
  bool changed = false;
  for (int j = 1; j <= n; ++j) {
    records::JournalRecord& entry = journal[j];
    changed = changed || entry.document_number != j;
    entry.document_number = j;
    app::show_journal_record_line(entry, j, kEntryLine);
  }
  console::reset_window();
  // A journal that could not be stored has been told and keeps its old
  // numbers.
  if (changed) static_cast<void>(store_journal(fespo, journal));
}

}  // namespace fespo
