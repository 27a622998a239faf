#include "app/main_loop.h"
#include "statements/conti_program.h"
#include "statements/statement_runs.h"
#include "statements/statement_state.h"
#include "ui/globals.h"

namespace statements {
namespace {

// The statement and the ledger cards print when the menu's cursor stands
// on their printing item.
constexpr int kStatementPrinted = 2;
constexpr int kCardsPrinted = 4;

}  // namespace

int run_account_statements_menu() {
  app::MainLoop loop;
  loop.items[1] = [] { account_statement_by_scan(ui::menu_current == kStatementPrinted ? 1 : 0); };
  loop.items[2] = loop.items[1];
  loop.items[3] = [] { account_ledger_cards(ui::menu_current == kCardsPrinted ? 4 : 3); };
  loop.items[4] = loop.items[3];
  // Menu item 6 only lists: the account found is used by no one here.
  loop.items[6] = [] { static_cast<void>(search_accounts()); };
  loop.items[10] = [] {};
  loop.close_files = [] { close_statement_files(); };
  loop.archive_state = &state.archive_state;
  return app::run_main_loop(loop);
}

}  // namespace statements
