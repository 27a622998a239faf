#include "convert/convert_profile.h"

#include <array>

#include "convert/convert_lines.h"

namespace program_profiles {
namespace {

namespace L = convert::line;

// Columns 2 to W - 1 of rows 7 to H - 7.
constexpr ui::WorkArea kWorkArea{2, 7, 1, 7, false, -1};

constexpr std::array<ui::ColumnTitle, 8> kColumns = {{
    {L::date_filter, 6, "%-6s "}, {L::account_filter, 6, "%-6s "}, {L::credit_column, 6, "%-6s "},
    {L::document_filter, 6, "%-6s "}, {L::text_filter, 23, "%-33.33s "}, {L::currency_filter, 8, "%-13s "},
    {L::amount_filter, 11, "%12s "}, {L::entry_column, 5, "%5s"},
}};
const ui::ColumnTitles kColumnTitles{2, 5, 0x43, kColumns};

// A menu item without a function: its line, a bell and a pause of two
// seconds.
const ui::WarnVariant kWarning{L::no_function, 0x40, 2, 0x02};

app::ProgramProfile make_row() {
  app::ProgramProfile r;
  r.screen.name = "convert";
  r.screen.work_area = kWorkArea;
  r.screen.column_titles = &kColumnTitles;
  r.screen.warn = &kWarning;
  auto& s = r.startup;
  s.text_stem = "CONVERT.";
  s.text_buffer_size = 33;
  s.company_missing_text = "file : %s!";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.uses_account_index = false;
  s.text_missing_text = "file : %s (FRA, GER..)!";
  s.no_argument_exit = -1;
  s.data_files_without_prefix = true;
  s.keeps_company_file_open = true;
  s.accounts_missing_line = L::accounts_missing;
  s.journal_missing_line = L::journal_missing;
  s.journal_header_line = L::journal_header;
  s.archive_box = app::ArchiveWarningBox{true, 20, 10, 60, 14, 0x74, L::archive_title, L::archive_text, false, 30, 12};
  s.uses_warn_message = true;
  s.accounts_damaged_line = L::accounts_damaged;
  s.journal_damaged_line = L::journal_damaged;
  s.read_failed_line = L::read_failed;
  s.incomplete_line = L::incomplete;
  s.shared_block_line = L::shared_block;
  s.untrusted_change_line = L::untrusted_change;
  s.written_not_on_disk_line = L::written_not_on_disk;
  return r;
}

}  // namespace

const app::ProgramProfile& convert() {
  static const app::ProgramProfile row = make_row();
  return row;
}

}  // namespace program_profiles
