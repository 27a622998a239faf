#include "rebuild/rebuild_menu.h"

#include "rebuild/fespo_program.h"
#include "rebuild/rebuild.h"

namespace fespo {

app::MainLoop fespo_main_loop() {
  app::MainLoop loop;
  loop.items[1] = [] { rebuild_accounts_from_journal(); };
  // Items 2 to 7 (the journal sorts and the renumbering of documents, the
  // settled marks, the replacement of an account number) join here; until
  // then they, like 8, 9, 11 and 12, give the program's warning. Item 10
  // does nothing at all.
  loop.items[10] = [] {};
  loop.close_files = [] {
    FespoProgram& fespo = program();
    fespo.files.accounts.close();
    fespo.files.journal.close();
  };
  return loop;
}

}  // namespace fespo
