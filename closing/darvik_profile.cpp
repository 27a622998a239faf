#include "closing/darvik_profile.h"

#include "app/account_frame.h"
#include "closing/darvik_lines.h"

namespace program_profiles {
namespace {

// The frame of the chart's screens: the status band on columns 2 to W - 2
// of rows 5 to H - 5.
const app::FrameVariant kFrame{.status_band = ui::WorkArea{2, 5, 2, 5, false, 978}};

}  // namespace

const app::ProgramProfile& darvik() {
  static const app::ProgramProfile profile{
      .screen = {.name = "darvik"},
      .startup = {.text_stem = "DARVIK.",
                  .text_stem_after_prefix = true,
                  .banner_paint = 978,
                  .hides_banner_after_menu = true},
      .lines = darvik::line::profile_lines,
      .account_frame = &kFrame,
  };
  return profile;
}

}  // namespace program_profiles
