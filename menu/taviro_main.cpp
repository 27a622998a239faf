// The menu program Taviro: the program the user starts first, with no
// arguments, in the data directory. It keeps the template company record
// up to date, logs the user in to a company (creating or upgrading it),
// and starts the suite's programs from its menu until the user leaves.
// Every way out comes back here with the program's exit status.
#include "menu/login.h"
#include "menu/program_menu.h"
#include "menu/startup.h"

int main() {
  if (const app::ProgramEnd end = taviro::start_menu_program(); end.ends()) return end.status();
  for (;;) {
    if (const app::ProgramEnd end = taviro::run_login(); end.ends()) return end.status();
    if (const app::ProgramEnd end = taviro::run_program_menu(); end.ends()) return end.status();
  }
}
