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

app::ProgramProfile make_row() {
  app::ProgramProfile r;
  r.screen.name = "tresk";
  r.screen.status_line_on_row_h = true;
  r.screen.work_area = kBodyArea;
  r.screen.column_titles = &kColumnTitles;
  auto& s = r.startup;
  s.text_stem = "TRESK.";
  s.text_buffer_size = 31;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.text_missing_text = "File %s !";
  s.computes_printer_code_base = true;
  s.banner_paint = 978;
  s.accounts_missing_line = L::accounts_missing;
  s.accounts_damaged_line = L::accounts_damaged;
  s.read_failed_line = L::read_failed;
  s.incomplete_line = L::incomplete;
  s.printer_open_failed_line = L::printer_open_failed;
  s.printout_failed_line = L::printout_failed;
  s.shared_block_line = L::shared_block;
  s.untrusted_change_line = L::untrusted_change;
  s.written_not_on_disk_line = L::written_not_on_disk;
  return r;
}

}  // namespace

const app::ProgramProfile& tresk() {
  static const app::ProgramProfile row = make_row();
  return row;
}

}  // namespace program_profiles
