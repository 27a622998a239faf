#include "journal/vosk_profile.h"

#include "journal/vosk_lines.h"

namespace program_profiles {
namespace {

app::ProgramProfile make_row() {
  namespace L = journal::line;
  app::ProgramProfile r;
  r.screen.name = "vosk";
  auto& s = r.startup;
  s.text_stem = "VOSK.";
  s.text_buffer_size = 38;
  s.company_missing_text = "file %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.text_missing_text = "File %s !";
  s.keeps_company_file_open = true;
  s.computes_printer_code_base = true;
  s.vat_table_missing_line = L::vat_table_missing;
  s.accounts_missing_line = L::accounts_missing;
  s.index_name_keys = true;
  s.journal_missing_line = L::journal_missing;
  s.journal_header_line = L::journal_header;
  s.archive_box = app::ArchiveWarningBox{true, 20, 10, 60, 14, 1007, L::archive_title, L::archive_text, false, 30, 12};
  s.accounts_damaged_line = L::accounts_damaged;
  s.journal_damaged_line = L::journal_damaged;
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

const app::ProgramProfile& vosk() {
  static const app::ProgramProfile row = make_row();
  return row;
}

}  // namespace program_profiles
