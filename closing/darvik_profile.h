// The year-end closing program's profile
// (app/program_profile.h): how the start-up frame, the main loop and the
// shared routines run it.
#pragma once

#include "app/program_profile.h"

namespace program_profiles {

const app::ProgramProfile& darvik();

}  // namespace program_profiles
