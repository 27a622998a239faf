// The menu program Taviro: the program the user starts first, with no
// arguments, in the data directory. It keeps the template company record
// up to date, logs the user in to a company (creating or upgrading it),
// and starts the suite's programs from its menu.
#include "app/startup.h"
#include "menu/login.h"
#include "menu/startup.h"

int main() {
  taviro::start_menu_program();
  taviro::run_login();
  app::end_program(0);
}
