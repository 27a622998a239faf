#include "journal/main_menu.h"

#include "app/main_loop.h"
#include "journal/browser.h"
#include "journal/companions.h"
#include "journal/correction.h"
#include "journal/frame.h"
#include "journal/journal_list.h"
#include "journal/posting_loop.h"
#include "journal/utilities.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"

namespace journal {

int run_journal_menu() {
  app::MainLoop loop;
  // Items without a function show message line 19.
  loop.items[1] = [] { post_entries(); };
  // Browsing only looks: the entry chosen matters to the correction alone.
  loop.items[2] = [] { static_cast<void>(browse_journal(BrowserUse::looking)); };
  loop.items[3] = [] { correct_entry(); };
  loop.items[4] = [] { list_journal(app::ReportTo::screen); };
  loop.items[5] = [] { list_journal(app::ReportTo::printer); };
  loop.items[7] = [] { return start_companion(kAccountsProgram); };
  loop.items[8] = [] { return start_companion(kStatementsProgram); };
  loop.items[9] = [] { return start_companion(kTrialBalanceProgram); };
  loop.items[10] = [] { return start_companion(kBalanceSheetProgram); };
  loop.items[11] = [] { return start_companion(kSettingsProgram); };
  loop.items[12] = [] { journal_utilities_menu(); };
  loop.close_files = [] {
    // Every record went to its file when it was written (the files are
    // unbuffered); a close that fails at the end has nothing left to lose.
    static_cast<void>(vosk.files.accounts.close());
    static_cast<void>(vosk.files.journal.close());
    static_cast<void>(vosk.files.company.close());
  };
  loop.archive_state = &vosk.archive_state_at_start;
  loop.show_prompt = [] { show_status_text(line::main_prompt); };
  return app::run_main_loop(loop);
}

}  // namespace journal
