#include "vat/lumbra_profile.h"

#include <array>

#include "app/account_frame.h"
#include "vat/lumbra_lines.h"

namespace program_profiles {
namespace {

namespace L = lumbra::line;

constexpr std::array<ui::ColumnTitle, 8> kColumns = {{
    {L::date, 6, "%-6s "}, {L::debit, 6, "%-7s "}, {L::credit, 6, "%-7s "}, {L::document, 6, "%-7s "},
    {L::description, 23, "%-33s "}, {L::currency, 8, "%-8s "}, {L::amount, 11, "%16s "}, {L::entry, 5, "%5s"},
}};
const ui::ColumnTitles kColumnTitles{1, 4, 981, kColumns};

// The frame of the chart's screens: the registers' line over the build
// line, the list band on rows 22 to H - 2.
app::FrameVariant frame() {
  app::FrameVariant v;
  v.separator_line = L::vat_registers;
  v.build_line = "21-2-2022  version 004";
  v.line_format = "%-s";
  v.list_band = ui::WorkArea{1, 22, 0, 2, false, 994};
  v.after_list_band = 994;
  return v;
}

const app::FrameVariant kFrame = frame();

app::ProgramProfile make_row() {
  app::ProgramProfile r;
  r.account_frame = &kFrame;
  r.screen.name = "lumbra";
  r.screen.status_line_width = ui::kNarrowStatusLineWidth;
  r.screen.work_area = ui::kStandardWorkArea;
  r.screen.column_titles = &kColumnTitles;
  auto& s = r.startup;
  s.text_stem = "LUMBRA.";
  s.text_buffer_size = 31;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.uses_account_index = false;
  s.text_missing_text = "File %s !";
  s.no_argument_exit = -1;
  s.computes_printer_code_base = true;
  s.registers_help = false;
  s.vat_table_missing_line = L::vat_table_missing;
  s.accounts_missing_line = L::accounts_missing;
  s.journal_missing_line = L::journal_missing;
  s.journal_header_line = L::journal_header;
  s.archive_box = app::ArchiveWarningBox{true, 28, 10, 68, 14, 1007, L::warning_title, L::archive_text, true, 0, 12};
  s.accounts_damaged_line = L::accounts_damaged;
  s.journal_damaged_line = L::journal_damaged;
  s.read_failed_line = L::read_failed;
  s.incomplete_line = L::incomplete;
  s.printer_open_failed_line = L::printer_open_failed;
  s.printout_failed_line = L::printout_failed;
  s.shared_block_line = L::shared_block;
  s.untrusted_change_line = L::untrusted_change;
  return r;
}

}  // namespace

const app::ProgramProfile& lumbra() {
  static const app::ProgramProfile row = make_row();
  return row;
}

}  // namespace program_profiles
