// The menu program Taviro: the program the user starts first, with no
// arguments, in the data directory. It keeps the template company record
// up to date, logs the user in to a company (creating or upgrading it),
// and starts the suite's programs from its menu until the user leaves.
#include "menu/login.h"
#include "menu/program_menu.h"
#include "menu/startup.h"

int main() {
  taviro::start_menu_program();
  for (;;) {
    taviro::run_login();
    taviro::run_program_menu();
  }
}
