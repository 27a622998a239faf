/*
 * Looks a profile up by its screen name in a linear scan; null when none matches.
 */
#include "program_profiles.h"

namespace program_profiles {

const app::ProgramProfile* profile_named(std::string_view name) {
  for (const app::ProgramProfile* profile : every_profile())
    if (name == profile->screen.name) return profile;
  return nullptr;
}

}  // namespace program_profiles
