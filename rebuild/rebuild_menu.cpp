#include "rebuild/rebuild_menu.h"

#include "rebuild/account_replacement.h"
#include "rebuild/fespo_program.h"
#include "rebuild/journal_sorts.h"
#include "rebuild/rebuild.h"
#include "rebuild/rebuild_change.h"
#include "rebuild/renumber.h"
#include "rebuild/settled_marks.h"

namespace fespo {

app::MainLoop fespo_main_loop() {
  app::MainLoop loop;
  // A rebuild that fails has told the user why; the menu comes next either
  // way.
  // Each runs as one change of the company's files that the rebuild makes
  // good, from the sort's first write to the rebuild's last.
  loop.items[1] = [] {
    run_made_good_by_rebuild(app::ChangeKind::rebuild, [] { static_cast<void>(rebuild_accounts_from_journal()); });
  };
  // A sort leaves the chains stale: the rebuild follows it, unless the
  // sort was left or failed and the journal is as it was.
  loop.items[2] = [] {
    run_made_good_by_rebuild(app::ChangeKind::journal_sort, [] {
      if (sort_journal_by_date() == 0) static_cast<void>(rebuild_accounts_from_journal());
    });
  };
  loop.items[3] = [] {
    run_made_good_by_rebuild(app::ChangeKind::journal_sort, [] {
      if (insertion_sort_journal_by_date() == 0) static_cast<void>(rebuild_accounts_from_journal());
    });
  };
  loop.items[4] = [] { mark_settled_postings(); };
  // The rebuild follows the replacement also when it was abandoned.
  loop.items[5] = [] {
    run_made_good_by_rebuild(app::ChangeKind::account_replacement, [] {
      replace_account_in_journal();
      static_cast<void>(rebuild_accounts_from_journal());
    });
  };
  loop.items[6] = [] {
    run_made_good_by_rebuild(app::ChangeKind::journal_sort, [] {
      if (sort_journal_by_document() == 0) static_cast<void>(rebuild_accounts_from_journal());
    });
  };
  loop.items[7] = [] { renumber_journal(); };
  // Items 8, 9, 11 and 12 give the program's warning; item 10 does nothing
  // at all.
  loop.items[10] = [] {};
  // Every operation wrote its records before it returned and reported a
  // failed write then; the close at the end adds nothing to report.
  loop.close_files = [] {
    FespoProgram& fespo = program();
    static_cast<void>(fespo.files.accounts.close());
    static_cast<void>(fespo.files.journal.close());
  };
  return loop;
}

}  // namespace fespo
