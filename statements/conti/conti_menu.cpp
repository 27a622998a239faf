/*
 * Binds menu numbers to the program's runs and then runs the shared main loop until it ends. Items
 * 1 and 2 are statements on screen and printed, 3 and 4 are ledger cards, 6 is the account search
 * and 10 is an empty action.
 */
#include "app/main_loop.h"
#include "statements/conti/conti_program.h"
#include "statements/shared/statement_runs.h"
#include "statements/shared/statement_state.h"

namespace statements {

int run_account_statements_menu() {
  app::MainLoop loop;
  loop.items[1] = [] { account_statement_by_scan(StatementMode::statement_on_screen); };
  loop.items[2] = [] { account_statement_by_scan(StatementMode::statement_printed); };
  loop.items[3] = [] { account_ledger_cards(StatementMode::cards_on_screen); };
  loop.items[4] = [] { account_ledger_cards(StatementMode::cards_printed); };
  // Menu item 6 only lists: the account found is used by no one here.
  loop.items[6] = [] { static_cast<void>(search_accounts()); };
  loop.items[10] = [] {};
  loop.close_files = [] { close_statement_files(); };
  // The loop gets the address of the shared state's field, not a copy.
  loop.archive_state = &state.archive_state;
  return app::run_main_loop(loop);
}

}  // namespace statements
