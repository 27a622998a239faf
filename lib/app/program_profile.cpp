#include "app/program_profile.h"

#include "ui/globals.h"

namespace app {
namespace {

// Until a program chooses its profile: a profile of the defaults, which
// shows no program's lines.
const ProgramProfile no_program{};
const ProgramProfile* current = &no_program;

}  // namespace

void use_program_profile(const ProgramProfile& profile) {
  current = &profile;
  ui::screen_profile_in_use = &profile.screen;
}

const ProgramProfile& program_profile() { return *current; }

const StartupProfile& startup_profile() { return current->startup; }

const ProfileLines& profile_lines() { return current->lines; }

const char* program_data_prefix() {
  return current->startup.data_files_without_prefix ? "" : ui::path_prefix.data();
}

}  // namespace app
