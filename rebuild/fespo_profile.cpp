#include "rebuild/fespo_profile.h"

#include <array>

#include "rebuild/fespo_lines.h"

namespace program_profiles {
namespace {

namespace L = fespo::line;

// Columns 2 to W - 1 of rows 6 to H - 2.
constexpr ui::WorkArea kWorkArea{2, 6, 1, 2, false, -1};

constexpr std::array<ui::ColumnTitle, 8> kColumns = {{
    {L::date, 6, "%-6s "}, {L::debit, 6, "%-6s "}, {L::credit, 6, "%-6s "}, {L::document, 6, "%-6s "},
    {L::description, 23, "%-32s "}, {L::currency, 8, "%-8s "}, {L::amount, 11, "%11s "}, {L::entry, 5, "%5s"},
}};
const ui::ColumnTitles kColumnTitles{2, 5, 981, kColumns};

// A menu item without a function: its line, a bell and a pause of two
// seconds.
const ui::WarnVariant kWarning{L::no_function, 983, 2, 1010};

}  // namespace

const app::ProgramProfile& fespo() {
  static const app::ProgramProfile profile{
      .screen = {.name = "fespo",
                 .work_area = kWorkArea,
                 .column_titles = &kColumnTitles,
                 .status_line_width = ui::kNarrowStatusLineWidth,
                 .warn = &kWarning},
      .startup = {.text_stem = "FESPO.",
                  .banner_paint = 1002,
                  .hides_banner_after_menu = true,
                  .clears_status_after_menu = true,
                  .uses_warn_message = true},
      .lines = L::profile_lines,
  };
  return profile;
}

}  // namespace program_profiles
