// Quorvent, the balance-sheet program: started with the drive prefix, the
// company number and the language code; ends through menu item 0 or a
// start-up failure, with the status of either.
#include "statements/quorvent/quorvent_menus.h"
#include "statements/quorvent/quorvent_startup.h"

namespace {

[[nodiscard]] int balance_sheet_main(int argc, char** argv) {
  if (const app::ProgramEnd end = statements::balance_sheet_startup(argc, argv); end.ends()) return end.status();
  return statements::run_balance_sheet_menu();
}

}  // namespace

int main(int argc, char** argv) { return balance_sheet_main(argc, argv); }
