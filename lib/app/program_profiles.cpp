#include "app/program_profiles.h"

#include <array>

#include "ui/globals.h"
#include "ui/program_variants.h"

namespace app {
namespace {

ProgramRow taviro_row() {
  ProgramRow r;
  r.screen.program = ui::Program::taviro;
  r.screen.name = "taviro";
  r.screen.tee_rule = ui::kSingleTeeRule;
  r.startup.text_stem = "TAVIRO.";
  r.startup.text_buffer_size = 33;
  r.startup.company_missing_text = "Error file DITTA.DEF lost";
  r.startup.text_missing_text = "CAN'T OPEN FILE : %s";
  r.startup.company_held_line = 198;
  r.startup.company_hold_failed_line = 199;
  r.startup.unfinished_change_line = 200;
  r.startup.untrusted_change_line = 234;
  r.startup.written_not_on_disk_line = 197;
  r.startup.failure_reason_line = 222;
  return r;
}

ProgramRow vosk_row() {
  ProgramRow r;
  r.screen.program = ui::Program::vosk;
  r.screen.name = "vosk";
  auto& s = r.startup;
  s.text_stem = "VOSK.";
  s.text_buffer_size = 38;
  s.company_missing_text = "file %s !";
  s.company_unreadable_line = 249;
  s.chart_too_large_line = 250;
  s.text_missing_text = "File %s !";
  s.keeps_company_file_open = true;
  s.computes_printer_code_base = true;
  s.vat_table_missing_line = 144;
  s.accounts_missing_line = 64;
  s.index_name_keys = true;
  s.journal_missing_line = 65;
  s.journal_header_line = 66;
  s.archive_box = ArchiveWarningBox{true, 20, 10, 60, 14, 1007, 14, 52, false, 30, 12};
  s.accounts_damaged_line = 212;
  s.journal_damaged_line = 213;
  r.startup.read_failed_line = 214;
  r.startup.incomplete_line = 215;
  r.startup.printer_open_failed_line = 70;
  r.startup.printout_failed_line = 217;
  r.startup.company_held_line = 219;
  r.startup.company_hold_failed_line = 220;
  r.startup.unfinished_change_line = 221;
  r.startup.untrusted_change_line = 248;
  r.startup.written_not_on_disk_line = 218;
  r.startup.failure_reason_line = 243;
  return r;
}

ProgramRow voridi_row() {
  ProgramRow r;
  r.screen.program = ui::Program::voridi;
  r.screen.name = "voridi";
  auto& s = r.startup;
  s.text_stem = "VORIDI.";
  s.text_buffer_size = 33;
  s.company_missing_text = "file : %s !";
  s.company_unreadable_line = 183;
  s.chart_too_large_line = 184;
  s.text_missing_text = "file : %s";
  s.no_argument_exit = -1;
  s.keeps_company_file_open = true;
  s.computes_printer_code_base = true;
  s.vat_table_missing_line = 134;
  s.banner_paint = 1002;
  s.hides_banner_after_menu = true;
  r.startup.read_failed_line = 147;
  r.startup.incomplete_line = 148;
  r.startup.printer_open_failed_line = 59;
  r.startup.printout_failed_line = 149;
  r.startup.company_held_line = 153;
  r.startup.company_hold_failed_line = 154;
  r.startup.unfinished_change_line = 155;
  r.startup.untrusted_change_line = 182;
  r.startup.written_not_on_disk_line = 152;
  r.startup.failure_reason_line = 177;
  return r;
}

ProgramRow dazezid_row() {
  ProgramRow r;
  r.screen.program = ui::Program::dazezid;
  r.screen.name = "dazezid";
  r.screen.status_line_width = ui::kNarrowStatusLineWidth;
  r.screen.warn = &ui::kDazezidWarning;
  auto& s = r.startup;
  s.text_stem = "DAZEZID.";
  s.text_language_from_argument = true;
  s.text_buffer_size = 31;
  s.company_missing_text = "File %s missing !";
  s.company_unreadable_line = 171;
  s.text_missing_text = "File %s missing !";
  s.no_argument_exit = -1;
  s.keeps_company_file_open = true;
  s.clears_status_after_menu = true;
  s.drains_typed_ahead = false;
  s.uses_warn_message = true;
  r.startup.company_held_line = 141;
  r.startup.company_hold_failed_line = 142;
  r.startup.unfinished_change_line = 143;
  r.startup.untrusted_change_line = 170;
  r.startup.failure_reason_line = 165;
  return r;
}

ProgramRow quorvent_row() {
  ProgramRow r;
  r.screen.program = ui::Program::quorvent;
  r.screen.name = "quorvent";
  auto& s = r.startup;
  s.text_stem = "QUORVENT.";
  s.text_buffer_size = 38;
  s.company_missing_text = "file %s !";
  s.company_unreadable_line = 236;
  s.chart_too_large_line = 237;
  s.text_missing_text = "File %s !";
  s.keeps_company_file_open = true;
  s.computes_printer_code_base = true;
  s.vat_table_missing_line = 144;
  s.banner_paint = 978;
  s.hides_banner_after_menu = true;
  s.accounts_missing_line = 64;
  s.index_name_keys = true;
  s.journal_missing_line = 65;
  s.journal_header_line = 66;
  s.archive_box = ArchiveWarningBox{true, 20, 10, 60, 14, 1007, 14, 52, true, 0, 12, " %s "};
  s.accounts_damaged_line = 201;
  s.journal_damaged_line = 202;
  r.startup.read_failed_line = 203;
  r.startup.incomplete_line = 204;
  r.startup.printer_open_failed_line = 70;
  r.startup.printout_failed_line = 205;
  r.startup.company_held_line = 206;
  r.startup.company_hold_failed_line = 207;
  r.startup.unfinished_change_line = 208;
  r.startup.untrusted_change_line = 235;
  r.startup.failure_reason_line = 230;
  return r;
}

ProgramRow conti_row() {
  ProgramRow r;
  r.screen.program = ui::Program::conti;
  r.screen.name = "conti";
  auto& s = r.startup;
  s.text_stem = "ZIZEZ.";
  s.text_buffer_size = 38;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = 104;
  s.chart_too_large_line = 105;
  s.text_missing_text = "File %s !";
  s.computes_printer_code_base = true;
  s.banner_paint = 978;
  s.hides_banner_after_menu = true;
  s.accounts_missing_line = 51;
  s.index_name_keys = true;
  s.journal_missing_line = 52;
  s.journal_header_line = 53;
  s.archive_box = ArchiveWarningBox{true, 20, 10, 60, 14, 1007, 15, 38, true, 0, 12};
  s.report_line_end = "\n\r";
  s.accounts_damaged_line = 69;
  s.journal_damaged_line = 70;
  r.startup.read_failed_line = 71;
  r.startup.incomplete_line = 72;
  r.startup.printer_open_failed_line = 55;
  r.startup.printout_failed_line = 73;
  r.startup.company_held_line = 74;
  r.startup.company_hold_failed_line = 75;
  r.startup.unfinished_change_line = 76;
  r.startup.untrusted_change_line = 103;
  r.startup.failure_reason_line = 98;
  return r;
}

ProgramRow tresk_row() {
  ProgramRow r;
  r.screen.program = ui::Program::tresk;
  r.screen.name = "tresk";
  r.screen.status_line_on_row_h = true;
  r.screen.work_area = ui::kTreskBodyArea;
  r.screen.column_titles = &ui::kTreskColumnTitles;
  auto& s = r.startup;
  s.text_stem = "TRESK.";
  s.text_buffer_size = 31;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = 124;
  s.chart_too_large_line = 125;
  s.text_missing_text = "File %s !";
  s.computes_printer_code_base = true;
  s.banner_paint = 978;
  s.accounts_missing_line = 53;
  s.accounts_damaged_line = 85;
  r.startup.read_failed_line = 87;
  r.startup.incomplete_line = 88;
  r.startup.printer_open_failed_line = 54;
  r.startup.printout_failed_line = 89;
  r.startup.company_held_line = 92;
  r.startup.company_hold_failed_line = 93;
  r.startup.unfinished_change_line = 94;
  r.startup.untrusted_change_line = 123;
  r.startup.written_not_on_disk_line = 126;
  r.startup.failure_reason_line = 116;
  return r;
}

ProgramRow lumbra_row() {
  ProgramRow r;
  r.screen.program = ui::Program::lumbra;
  r.screen.name = "lumbra";
  r.screen.status_line_width = ui::kNarrowStatusLineWidth;
  r.screen.work_area = ui::kStandardWorkArea;
  r.screen.column_titles = &ui::kLumbraColumnTitles;
  auto& s = r.startup;
  s.text_stem = "LUMBRA.";
  s.text_buffer_size = 31;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = 115;
  s.chart_too_large_line = 116;
  s.uses_account_index = false;
  s.text_missing_text = "File %s !";
  s.no_argument_exit = -1;
  s.computes_printer_code_base = true;
  s.registers_help = false;
  s.vat_table_missing_line = 31;
  s.accounts_missing_line = 32;
  s.journal_missing_line = 33;
  s.journal_header_line = 35;
  s.archive_box = ArchiveWarningBox{true, 28, 10, 68, 14, 1007, 14, 52, true, 0, 12};
  s.accounts_damaged_line = 80;
  s.journal_damaged_line = 81;
  r.startup.read_failed_line = 82;
  r.startup.incomplete_line = 83;
  r.startup.printer_open_failed_line = 40;
  r.startup.printout_failed_line = 84;
  r.startup.company_held_line = 85;
  r.startup.company_hold_failed_line = 86;
  r.startup.unfinished_change_line = 87;
  r.startup.untrusted_change_line = 114;
  r.startup.failure_reason_line = 109;
  return r;
}

ProgramRow darvik_row() {
  ProgramRow r;
  r.screen.program = ui::Program::darvik;
  r.screen.name = "darvik";
  auto& s = r.startup;
  s.text_stem = "DARVIK.";
  s.text_stem_after_prefix = true;
  s.text_buffer_size = 33;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = 112;
  s.chart_too_large_line = 113;
  s.text_missing_text = "File %s !";
  s.banner_paint = 978;
  s.hides_banner_after_menu = true;
  s.accounts_missing_line = 27;
  s.accounts_damaged_line = 76;
  r.startup.company_held_line = 81;
  r.startup.company_hold_failed_line = 82;
  r.startup.unfinished_change_line = 83;
  r.startup.untrusted_change_line = 111;
  r.startup.written_not_on_disk_line = 114;
  r.startup.failure_reason_line = 105;
  r.startup.read_failed_line = 110;
  return r;
}

ProgramRow fespo_row() {
  ProgramRow r;
  r.screen.program = ui::Program::fespo;
  r.screen.name = "fespo";
  r.screen.status_line_width = ui::kNarrowStatusLineWidth;
  r.screen.work_area = ui::kFespoWorkArea;
  r.screen.column_titles = &ui::kFespoColumnTitles;
  r.screen.warn = &ui::kFespoWarning;
  auto& s = r.startup;
  s.text_stem = "FESPO.";
  s.text_buffer_size = 33;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = 111;
  s.chart_too_large_line = 112;
  s.text_missing_text = "File %s !";
  s.banner_paint = 1002;
  s.hides_banner_after_menu = true;
  s.clears_status_after_menu = true;
  s.accounts_missing_line = 47;
  s.journal_missing_line = 48;
  s.journal_header_line = 49;
  s.uses_warn_message = true;
  s.accounts_damaged_line = 77;
  s.journal_damaged_line = 78;
  r.startup.company_held_line = 80;
  r.startup.company_hold_failed_line = 81;
  r.startup.unfinished_change_line = 82;
  r.startup.untrusted_change_line = 110;
  r.startup.written_not_on_disk_line = 79;
  r.startup.failure_reason_line = 104;
  r.startup.read_failed_line = 109;
  return r;
}

ProgramRow plomet_row() {
  ProgramRow r;
  r.screen.program = ui::Program::plomet;
  r.screen.name = "plomet";
  r.screen.has_blank_line_box = false;
  r.screen.message_pause_seconds = 0;
  r.screen.column_titles = &ui::kPlometColumnTitles;
  auto& s = r.startup;
  s.text_stem = "PLOMET.";
  s.text_buffer_size = 31;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = 106;
  s.chart_too_large_line = 107;
  s.text_missing_text = "File %s !";
  s.computes_printer_code_base = true;
  s.accounts_missing_line = 56;
  s.index_name_keys = true;
  s.journal_missing_line = 57;
  s.journal_header_line = 58;
  s.accounts_damaged_line = 69;
  s.journal_damaged_line = 70;
  r.startup.read_failed_line = 71;
  r.startup.incomplete_line = 72;
  r.startup.printer_open_failed_line = 61;
  r.startup.printout_failed_line = 73;
  r.startup.company_held_line = 74;
  r.startup.company_hold_failed_line = 75;
  r.startup.unfinished_change_line = 76;
  r.startup.untrusted_change_line = 105;
  r.startup.failure_reason_line = 98;
  return r;
}

ProgramRow convert_row() {
  ProgramRow r;
  r.screen.program = ui::Program::convert;
  r.screen.name = "convert";
  r.screen.work_area = ui::kConvertWorkArea;
  r.screen.column_titles = &ui::kConvertColumnTitles;
  r.screen.warn = &ui::kConvertWarning;
  auto& s = r.startup;
  s.text_stem = "CONVERT.";
  s.text_buffer_size = 33;
  s.company_missing_text = "file : %s!";
  s.company_unreadable_line = 106;
  s.chart_too_large_line = 107;
  s.uses_account_index = false;
  s.text_missing_text = "file : %s (FRA, GER..)!";
  s.no_argument_exit = -1;
  s.data_files_without_prefix = true;
  s.keeps_company_file_open = true;
  s.accounts_missing_line = 51;
  s.journal_missing_line = 52;
  s.journal_header_line = 53;
  s.archive_box = ArchiveWarningBox{true, 20, 10, 60, 14, 0x74, 54, 55, false, 30, 12};
  s.uses_warn_message = true;
  s.accounts_damaged_line = 69;
  s.journal_damaged_line = 70;
  r.startup.read_failed_line = 72;
  r.startup.incomplete_line = 73;
  r.startup.company_held_line = 76;
  r.startup.company_hold_failed_line = 77;
  r.startup.unfinished_change_line = 78;
  r.startup.untrusted_change_line = 105;
  r.startup.written_not_on_disk_line = 108;
  r.startup.failure_reason_line = 100;
  return r;
}

const std::array<ProgramRow, 12>& rows() {
  static const std::array<ProgramRow, 12> table = {
      taviro_row(), vosk_row(),   voridi_row(), dazezid_row(), quorvent_row(), conti_row(),
      tresk_row(),  lumbra_row(), darvik_row(), fespo_row(),   plomet_row(),   convert_row(),
  };
  return table;
}

const StartupProfile* current = &rows()[1].startup;

}  // namespace

const ProgramRow& program_row(ui::Program program) { return rows()[static_cast<std::size_t>(program)]; }

const StartupProfile& startup_profile() { return *current; }

const char* program_data_prefix() { return current->data_files_without_prefix ? "" : ui::path_prefix.data(); }

void use_program_row(ui::Program program) {
  const ProgramRow& row = program_row(program);
  ui::program_profile = &row.screen;
  current = &row.startup;
}

}  // namespace app
