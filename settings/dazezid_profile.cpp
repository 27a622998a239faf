/*
 * Defines the single profile of the company-settings program, built on the first call and returned
 * by reference afterwards. The screen uses the narrow status line and a warning for menu items
 * without a function. Start-up loads the "DAZEZID." text in the language named by the argument,
 * keeps the company file open, clears the status after the menu and keeps keys typed ahead.
 */
#include "settings/dazezid_profile.h"

#include "settings/dazezid_lines.h"

namespace program_profiles {
namespace {

// A menu item without a function: its line on the bottom row, no pause.
const ui::WarnVariant kWarning{settings::line::no_function, 1022, 0, 1022};

}  // namespace

const app::ProgramProfile& dazezid() {
  static const app::ProgramProfile profile{
      .screen = {.name = "dazezid", .status_line_width = ui::kNarrowStatusLineWidth, .warn = &kWarning},
      .startup = {.text_stem = "DAZEZID.",
                  .text_language_from_argument = true,
                  .text_buffer_size = 31,
                  .company_missing_text = "File %s missing !",
                  .text_missing_text = "File %s missing !",
                  .no_argument_exit = -1,
                  .keeps_company_file_open = true,
                  .clears_status_after_menu = true,
                  .drains_typed_ahead = false,
                  .uses_warn_message = true},
      .lines = settings::line::profile_lines,
  };
  return profile;
}

}  // namespace program_profiles
