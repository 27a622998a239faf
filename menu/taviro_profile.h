// The menu program's row of the program profiles (app/program_profiles.h):
// how the start-up frame, the main loop and the shared routines run it.
#pragma once

#include "app/program_profiles.h"

namespace program_rows {

const app::ProgramRow& taviro();

}  // namespace program_rows
