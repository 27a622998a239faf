/*
 * Gathers the VAT journal program's profile for the shared library: the screen's eight column
 * titles, the start-up settings, the message lines taken whole from lumbra_lines.h and the frame
 * of the chart's screens. The column titles and frame are file-local constants, and the profile
 * only points at them, so they must outlive it.
 */
#include "vat/lumbra_profile.h"

#include <array>

#include "app/account_frame.h"
#include "vat/lumbra_lines.h"

namespace program_profiles {
namespace {

namespace L = lumbra::line;

// Each column names its title by a line of the program's text file, as listed in lumbra_lines.h.
constexpr std::array<ui::ColumnTitle, 8> kColumns = {{
    {L::date, 6, "%-6s "}, {L::debit, 6, "%-7s "}, {L::credit, 6, "%-7s "}, {L::document, 6, "%-7s "},
    {L::description, 23, "%-33s "}, {L::currency, 8, "%-8s "}, {L::amount, 11, "%16s "}, {L::entry, 5, "%5s"},
}};
const ui::ColumnTitles kColumnTitles{1, 4, 981, kColumns};

// The frame of the chart's screens: the registers' line over the build
// line, the list band on rows 22 to H - 2.
const app::FrameVariant kFrame{.separator_line = L::vat_registers,
                               .build_line = "21-2-2022  version 004",
                               .line_format = "%-s",
                               .list_band = ui::WorkArea{1, 22, 0, 2, false, 994},
                               .after_list_band = 994};

}  // namespace

const app::ProgramProfile& lumbra() {
  // A function-local static, built on the first call, so every call returns the same profile
  // object.
  static const app::ProgramProfile profile{
      .screen = {.name = "lumbra", .column_titles = &kColumnTitles, .status_line_width = ui::kNarrowStatusLineWidth},
      .startup = {.text_stem = "LUMBRA.",
                  .text_buffer_size = 31,
                  .no_argument_exit = -1,
                  .computes_printer_code_base = true,
                  .registers_help = false,
                  .uses_account_index = false,
                  .archive_box = {.left = 28, .right = 68, .text_centred = true}},
      .lines = L::profile_lines,
      .account_frame = &kFrame,
  };
  return profile;
}

}  // namespace program_profiles
