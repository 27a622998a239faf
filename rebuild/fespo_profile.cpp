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

app::ProgramProfile make_row() {
  app::ProgramProfile r;
  r.screen.name = "fespo";
  r.screen.status_line_width = ui::kNarrowStatusLineWidth;
  r.screen.work_area = kWorkArea;
  r.screen.column_titles = &kColumnTitles;
  r.screen.warn = &kWarning;
  auto& s = r.startup;
  s.text_stem = "FESPO.";
  s.text_buffer_size = 33;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.text_missing_text = "File %s !";
  s.banner_paint = 1002;
  s.hides_banner_after_menu = true;
  s.clears_status_after_menu = true;
  s.accounts_missing_line = L::accounts_missing;
  s.journal_missing_line = L::journal_missing;
  s.journal_header_line = L::journal_header;
  s.uses_warn_message = true;
  s.accounts_damaged_line = L::accounts_damaged;
  s.journal_damaged_line = L::journal_damaged;
  s.shared_block_line = L::shared_block;
  s.untrusted_change_line = L::untrusted_change;
  s.written_not_on_disk_line = L::written_not_on_disk;
  s.read_failed_line = L::read_failed;
  return r;
}

}  // namespace

const app::ProgramProfile& fespo() {
  static const app::ProgramProfile row = make_row();
  return row;
}

}  // namespace program_profiles
