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

app::ProgramProfile make_row() {
  app::ProgramProfile r;
  r.screen.name = "plomet";
  r.screen.has_blank_line_box = false;
  r.screen.message_pause_seconds = 0;
  r.screen.column_titles = &kColumnTitles;
  auto& s = r.startup;
  s.text_stem = "PLOMET.";
  s.text_buffer_size = 31;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.text_missing_text = "File %s !";
  s.computes_printer_code_base = true;
  s.accounts_missing_line = L::accounts_missing;
  s.index_name_keys = true;
  s.journal_missing_line = L::journal_missing;
  s.journal_header_line = L::journal_header;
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

const app::ProgramProfile& plomet() {
  static const app::ProgramProfile row = make_row();
  return row;
}

}  // namespace program_profiles
