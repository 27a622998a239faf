// What one program of the suite does differently in the shared routines.
// One row per program (see app/program_profiles.cpp); the shared routines
// read the row of the running program instead of being copied per program.
#pragma once

namespace ui {

enum class Program {
  taviro, vosk, voridi, dazezid, quorvent, conti, tresk, lumbra, darvik, fespo, plomet, convert,
};

struct ProgramProfile {
  Program program = Program::vosk;
  const char* name = "";  // lower-case executable name
};

}  // namespace ui
