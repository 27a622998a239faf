/*
 * Describes the data exchange program for the shared frame: its screen, with the work area, eight
 * column titles and a warning for menu items without a function, and its start-up choices.
 * convert() gathers these into one profile.
 */
#include "convert/convert_profile.h"

#include <array>

#include "convert/convert_lines.h"

namespace program_profiles {
namespace {

namespace L = convert::line;

// Columns 2 to W - 1 of rows 7 to H - 7.
constexpr ui::WorkArea kWorkArea{2, 7, 1, 7, false, -1};

// Each title pairs a message line with a column width and the printf format its column is printed
// with. The text column's format is wider than its title's width.
constexpr std::array<ui::ColumnTitle, 8> kColumns = {{
    {L::date_filter, 6, "%-6s "}, {L::account_filter, 6, "%-6s "}, {L::credit_column, 6, "%-6s "},
    {L::document_filter, 6, "%-6s "}, {L::text_filter, 23, "%-33.33s "}, {L::currency_filter, 8, "%-13s "},
    {L::amount_filter, 11, "%12s "}, {L::entry_column, 5, "%5s"},
}};
const ui::ColumnTitles kColumnTitles{2, 5, 0x43, kColumns};

// A menu item without a function: its line, a bell and a pause of two
// seconds.
const ui::WarnVariant kWarning{L::no_function, 0x40, 2, 0x02};

}  // namespace

const app::ProgramProfile& convert() {
  // Built once on the first call and returned by reference. The screen's pointers into this file's
  // constants stay valid for the whole run.
  static const app::ProgramProfile profile{
      .screen = {.name = "convert", .work_area = kWorkArea, .column_titles = &kColumnTitles, .warn = &kWarning},
      .startup = {.text_stem = "CONVERT.",
                  .company_missing_text = "file : %s!",
                  .text_missing_text = "file : %s (FRA, GER..)!",
                  .no_argument_exit = -1,
                  .data_files_without_prefix = true,
                  .keeps_company_file_open = true,
                  .uses_account_index = false,
                  .archive_box = {.paint = 0x74},
                  .uses_warn_message = true},
      .lines = L::profile_lines,
  };
  return profile;
}

}  // namespace program_profiles
