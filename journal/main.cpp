// Vosk, the journal-entry program: started with the drive prefix, the
// company number and the language code; ends through menu item 0 or a
// start-up failure.
#include "journal/main_menu.h"
#include "journal/startup.h"

namespace {

int journal_main(int argc, char** argv) {
  journal::journal_startup(argc, argv);
  journal::run_journal_menu();
}

}  // namespace

int main(int argc, char** argv) { return journal_main(argc, argv); }
