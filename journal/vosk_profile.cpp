/*
 * Builds the journal-entry program's profile on the first call (screen name, startup settings,
 * message lines) and returns that same object by reference on every later call.
 */
#include "journal/vosk_profile.h"

#include "journal/vosk_lines.h"

namespace program_profiles {

const app::ProgramProfile& vosk() {
  static const app::ProgramProfile profile{
      .screen = {.name = "vosk"},
      .startup = {.text_stem = "VOSK.",
                  .text_buffer_size = 38,
                  .company_missing_text = "file %s !",
                  .keeps_company_file_open = true,
                  .computes_printer_code_base = true,
                  .index_name_keys = true},
      .lines = journal::line::profile_lines,
  };
  return profile;
}

}  // namespace program_profiles
