// The profiles of every program of the suite (app/program_profile.h), for the
// tools and tests that go over every program: the build lists them from
// the programs it declares (suite_program_profiles in
// cmake/suite_program.cmake), so that a program added to the build is
// found here without a change. Each profile is its program's own, defined in
// its folder as program_profiles::<executable>().
#pragma once
#include <span>
#include <string_view>

#include "app/program_profile.h"

namespace program_profiles {

// Every program's profile, in the order the build declares the programs.
std::span<const app::ProgramProfile* const> every_profile();

// The profile of the program with that executable name ("vosk"); none for a
// name no program has.
const app::ProgramProfile* profile_named(std::string_view name);

}  // namespace program_profiles
