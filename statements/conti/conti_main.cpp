// conti, the account-statement program: started with the drive prefix,
// the company number and the language code; ends through menu item 0 or a
// start-up failure, with the status of either.
#include "statements/conti/conti_program.h"

namespace {

[[nodiscard]] int account_statements_main(int argc, char** argv) {
  if (const app::ProgramEnd end = statements::account_statements_startup(argc, argv); end.ends())
    return end.status();
  return statements::run_account_statements_menu();
}

}  // namespace

int main(int argc, char** argv) { return account_statements_main(argc, argv); }
