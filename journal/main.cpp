// Vosk, the journal-entry program: started with the drive prefix, the
// company number and the language code; ends through menu item 0, a
// start-up failure, or a file found damaged while it runs.
#include "journal/main_menu.h"
#include "journal/startup.h"

namespace {

[[nodiscard]] int journal_main(int argc, char** argv) {
  if (const app::ProgramEnd end = journal::journal_startup(argc, argv); end.ends()) return end.status();
  return journal::run_journal_menu();
}

}  // namespace

int main(int argc, char** argv) { return journal_main(argc, argv); }
