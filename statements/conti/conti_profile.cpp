/*
 * Gives this program's single profile, built on the first call. It holds the screen name, the
 * start-up settings (text file stem and buffer, banner, printer code base, index name keys,
 * archive box, report line end) and the message line numbers.
 */
#include "statements/conti/conti_profile.h"

#include "statements/conti/conti_lines.h"

namespace program_profiles {

const app::ProgramProfile& conti() {
  static const app::ProgramProfile profile{
      .screen = {.name = "conti"},
      .startup = {.text_stem = "ZIZEZ.",
                  .text_buffer_size = 38,
                  .computes_printer_code_base = true,
                  .banner_paint = 978,
                  .hides_banner_after_menu = true,
                  .index_name_keys = true,
                  .archive_box = {.text_centred = true},
                  .report_line_end = "\n\r"},
      .lines = conti::line::profile_lines,
  };
  return profile;
}

}  // namespace program_profiles
