#include "app/program_profiles.h"

#include "ui/globals.h"

namespace app {
namespace {

// Until a program chooses its row: a row of the defaults, which shows no
// program's lines.
const ProgramRow no_program{};
const ProgramRow* current = &no_program;

}  // namespace

void use_program_row(const ProgramRow& row) {
  current = &row;
  ui::program_profile = &row.screen;
}

const ProgramRow& program_row() { return *current; }

const StartupProfile& startup_profile() { return current->startup; }

const char* program_data_prefix() {
  return current->startup.data_files_without_prefix ? "" : ui::path_prefix.data();
}

}  // namespace app
