/*
 * Builds the reminder program's profile for the library: its screen name, the nine list-screen
 * column titles with their widths and formats, the text-file stem and startup options, and the
 * message lines from plomet_lines.h. The profile is a function-local static, built on the first
 * call and returned by reference after that.
 */
#include "reminders/plomet_profile.h"

#include <array>

#include "reminders/plomet_lines.h"

namespace program_profiles {
namespace {

namespace L = plomet::line;

constexpr std::array<ui::ColumnTitle, 9> kColumns = {{
    {L::date_column, 6, "%-6s "}, {L::debit_account_column, 6, "%-6s "}, {L::credit_account_column, 6, "%-6s "},
    {L::number_column, 4, "%-4s. "}, {L::description_column, 14, "%-14s "}, {L::currency_column, 8, "%-8s "},
    {L::debit_column, 10, "%10s "}, {L::credit_column, 10, "%10s "}, {L::entry_column, 5, "%5s"},
}};
const ui::ColumnTitles kColumnTitles{2, 5, 987, kColumns};

}  // namespace

const app::ProgramProfile& plomet() {
  static const app::ProgramProfile profile{
      .screen = {.name = "plomet",
                 .has_blank_line_box = false,
                 .message_pause_seconds = 0,
                 .column_titles = &kColumnTitles},
      .startup = {.text_stem = "PLOMET.",
                  .text_buffer_size = 31,
                  .computes_printer_code_base = true,
                  .index_name_keys = true},
      .lines = L::profile_lines,
  };
  return profile;
}

}  // namespace program_profiles
