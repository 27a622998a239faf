#include "trialbalance/tresk_profile.h"

#include <array>

#include "trialbalance/tresk_lines.h"

namespace program_profiles {
namespace {

namespace L = tresk::line;

// The body area: rows 4 (the column-title row) to H - 5, full width.
constexpr ui::WorkArea kBodyArea{1, 4, 0, 5, false, -1};

// The trial balance's titles: number, name with the percentage sign,
// currency and the three amount columns over the 96 columns.
constexpr std::array<ui::ColumnTitle, 6> kColumns = {{
    {L::account_column, 6, "%-6s "}, {L::name, 15, "%-32s %% "}, {L::currency, 8, "%8s "},
    {L::debit, 13, "%14s "}, {L::credit, 15, "%14s "}, {L::balance, 15, "%15s"},
}};
const ui::ColumnTitles kColumnTitles{1, 4, 981, kColumns};

}  // namespace

const app::ProgramProfile& tresk() {
  static const app::ProgramProfile profile{
      .screen = {.name = "tresk",
                 .work_area = kBodyArea,
                 .column_titles = &kColumnTitles,
                 .status_line_on_row_h = true},
      .startup = {.text_stem = "TRESK.",
                  .text_buffer_size = 31,
                  .computes_printer_code_base = true,
                  .banner_paint = 978},
      .lines = L::profile_lines,
  };
  return profile;
}

}  // namespace program_profiles
