/*
 * Describes the menu program to the library's screen and start-up code, with fixed texts for a
 * missing template or text file.
 */
#include "menu/taviro_profile.h"

#include "menu/taviro_lines.h"

namespace program_profiles {

const app::ProgramProfile& taviro() {
  // Built once, on the first call.
  static const app::ProgramProfile profile{
      .screen = {.name = "taviro", .tee_rule = ui::kSingleTeeRule},
      .startup = {.text_stem = "TAVIRO.",
                  .company_missing_text = "Error file DITTA.DEF lost",
                  .text_missing_text = "CAN'T OPEN FILE : %s"},
      .lines = taviro::line::profile_lines,
  };
  return profile;
}

}  // namespace program_profiles
