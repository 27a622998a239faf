/*
 * Builds the balance-sheet program's start-up profile once: its screen name, text stem and buffer,
 * the missing-company message, start-up switches, the archive-box format and its message lines.
 */
#include "statements/quorvent/quorvent_profile.h"

#include "statements/quorvent/quorvent_lines.h"

namespace program_profiles {

const app::ProgramProfile& quorvent() {
  // A function-local static is constructed on the first call, and every caller receives that same
  // object.
  static const app::ProgramProfile profile{
      .screen = {.name = "quorvent"},
      .startup = {.text_stem = "QUORVENT.",
                  .text_buffer_size = 38,
                  .company_missing_text = "file %s !",
                  .keeps_company_file_open = true,
                  .computes_printer_code_base = true,
                  .banner_paint = 978,
                  .hides_banner_after_menu = true,
                  .index_name_keys = true,
                  .archive_box = {.text_centred = true, .text_format = " %s "}},
      .lines = quorvent::line::profile_lines,
  };
  return profile;
}

}  // namespace program_profiles
