// The rows of every program of the suite (app/program_profiles.h), for the
// tools and tests that go over every program: the build lists them from
// the programs it declares (suite_program_rows in
// cmake/suite_program.cmake), so that a program added to the build is
// found here without a change. Each row is its program's own, defined in
// its folder as program_rows::<executable>().
#pragma once
#include <span>
#include <string_view>

#include "app/program_profiles.h"

namespace program_rows {

// Every program's row, in the order the build declares the programs.
std::span<const app::ProgramRow* const> every_row();

// The row of the program with that executable name ("vosk"); none for a
// name no program has.
const app::ProgramRow* row_named(std::string_view name);

}  // namespace program_rows
