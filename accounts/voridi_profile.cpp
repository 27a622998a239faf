/*
 * Builds the chart-of-accounts program's profile: its screen name, its start-up texts and
 * switches, the library's message lines, and the frame drawn around the chart's screens.
 */
#include "accounts/voridi_profile.h"

#include "accounts/voridi_lines.h"
#include "app/account_frame.h"

namespace program_profiles {
namespace {

// The frame of the chart's screens: the balance line over the build line.
const app::FrameVariant kFrame{.separator_line = voridi::line::balance, .build_line = "16-2-2022  version 009"};

}  // namespace

const app::ProgramProfile& voridi() {
  // This is a function-local static, built on the first call, so every caller gets the same object
  // and its address stays valid for the whole run.
  static const app::ProgramProfile profile{
      .screen = {.name = "voridi"},
      .startup = {.text_stem = "VORIDI.",
                  .company_missing_text = "file : %s !",
                  .text_missing_text = "file : %s",
                  .no_argument_exit = -1,
                  .keeps_company_file_open = true,
                  .computes_printer_code_base = true,
                  .banner_paint = 1002,
                  .hides_banner_after_menu = true},
      .lines = voridi::line::profile_lines,
      .account_frame = &kFrame,
  };
  return profile;
}

}  // namespace program_profiles
