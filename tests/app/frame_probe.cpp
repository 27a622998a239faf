// A stand-in program for the tests of the start-up frame and main loop: it
// runs the frame with the profile of the program named by FRAME_PROGRAM (vosk,
// fespo, ...), as that program would, with item 1 showing a message, item
// 2 ending the program with status 3 as work that cannot go on does, and
// every other item without a function. The screen at exit is appended to
// the screen file (reason "exit").
#include <cstdlib>
#include <string>

#include "app/main_loop.h"
#include "app/program_profile.h"
#include "app/startup.h"
#include "console/console.h"
#include "program_profiles.h"
#include "ui/messages.h"

namespace {

const app::ProgramProfile& program_named(const std::string& name) {
  const app::ProgramProfile* row = program_profiles::profile_named(name);
  return row ? *row : *program_profiles::profile_named("vosk");
}

void snapshot_at_exit() { console::backend().snapshot("exit"); }

}  // namespace

int main(int argc, char** argv) {
  const char* name = std::getenv("FRAME_PROGRAM");
  const app::ProgramProfile& program = program_named(name ? name : "vosk");
  std::atexit(snapshot_at_exit);
  static app::ProgramFiles files;
  if (const app::ProgramEnd end = app::run_standard_startup(program, argc, argv, files, [] {}); end.ends())
    return end.status();
  static int archive_state = static_cast<int>(files.journal_header.archive_state);
  app::MainLoop loop;
  loop.items[1] = [] { ui::show_message("item one ran"); };
  loop.items[2] = [] { return app::ProgramEnd::with_status(3); };
  loop.archive_state = &archive_state;
  return app::run_main_loop(loop);
}
