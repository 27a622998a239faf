/*
 * Builds one ProgramRow for each of the twelve programs. Each row fills its screen part and its
 * start-up part from that program's line numbers (app/program_lines.h) and fixed texts, and the
 * file keeps track of which row is in use. rows() builds the table once, on its first call, and
 * program_row finds a program's row by the value of its ui::Program. use_program_row points
 * ui::program_profile and the start-up part read by startup_profile and program_data_prefix at one
 * row. Until it is called, those two read the vosk row's start-up part.
 */
#include "app/program_profiles.h"

#include <array>

#include "app/program_lines.h"
#include "ui/globals.h"
#include "ui/program_variants.h"

namespace app {
namespace {

// Taviro's row names only three lines: the shared block, the untrusted change and the change
// written but not on disk. Each field this row does not set keeps the ProgramRow default, so
// whatever would show one of those other lines does nothing for taviro.
ProgramRow taviro_row() {
  ProgramRow r;
  namespace L = line::taviro;
  r.screen.program = ui::Program::taviro;
  r.screen.name = "taviro";
  r.screen.tee_rule = ui::kSingleTeeRule;
  r.startup.text_stem = "TAVIRO.";
  r.startup.text_buffer_size = 33;
  r.startup.company_missing_text = "Error file DITTA.DEF lost";
  r.startup.text_missing_text = "CAN'T OPEN FILE : %s";
  r.startup.shared_block_line = L::shared_block;
  r.startup.untrusted_change_line = L::untrusted_change;
  r.startup.written_not_on_disk_line = L::written_not_on_disk;
  return r;
}

// Vosk keeps the company file open, computes the printer code base and keeps name keys in the
// account index. It names every failure line of the start-up frame and the reports.
ProgramRow vosk_row() {
  ProgramRow r;
  namespace L = line::vosk;
  r.screen.program = ui::Program::vosk;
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
  // Positional aggregate initialisation, so the values must follow the struct's field order. This
  // is the plain box at 20,10 to 60,14 in paint 1007, with the text placed at column 30, row 12
  // rather than centred.
  s.archive_box = ArchiveWarningBox{true, 20, 10, 60, 14, 1007, L::archive_title, L::archive_text, false, 30, 12};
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

// Voridi draws a banner in paint 1002 and hides it after each menu choice. It opens no accounts or
// journal file in the frame, so it sets none of their lines.
ProgramRow voridi_row() {
  ProgramRow r;
  namespace L = line::voridi;
  r.screen.program = ui::Program::voridi;
  r.screen.name = "voridi";
  auto& s = r.startup;
  s.text_stem = "VORIDI.";
  s.text_buffer_size = 33;
  s.company_missing_text = "file : %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.text_missing_text = "file : %s";
  // With -1, a run without arguments ends as kRefusedAtStart, which app/program_end.h says ends
  // the process with 255. A row that leaves the default 0 reports no argument as an ordinary end.
  s.no_argument_exit = -1;
  s.keeps_company_file_open = true;
  s.computes_printer_code_base = true;
  s.vat_table_missing_line = L::vat_table_missing;
  s.banner_paint = 1002;
  s.hides_banner_after_menu = true;
  s.read_failed_line = L::read_failed;
  s.incomplete_line = L::incomplete;
  s.printer_open_failed_line = L::printer_open_failed;
  s.printout_failed_line = L::printout_failed;
  s.shared_block_line = L::shared_block;
  s.untrusted_change_line = L::untrusted_change;
  s.written_not_on_disk_line = L::written_not_on_disk;
  return r;
}

// Dazezid names only the shared block, the untrusted change and the unreadable company record. It
// draws through its own warning (ui::kDazezidWarning) on a narrow status line.
ProgramRow dazezid_row() {
  ProgramRow r;
  namespace L = line::dazezid;
  r.screen.program = ui::Program::dazezid;
  r.screen.name = "dazezid";
  r.screen.status_line_width = ui::kNarrowStatusLineWidth;
  r.screen.warn = &ui::kDazezidWarning;
  auto& s = r.startup;
  s.text_stem = "DAZEZID.";
  // The text file's language code is taken from argument 3 rather than from the company record.
  s.text_language_from_argument = true;
  s.text_buffer_size = 31;
  s.company_missing_text = "File %s missing !";
  s.company_unreadable_line = L::company_unreadable;
  s.text_missing_text = "File %s missing !";
  s.no_argument_exit = -1;
  s.keeps_company_file_open = true;
  s.clears_status_after_menu = true;
  // Keys typed ahead are kept before each menu choice. A menu item without a function warns
  // through warn_message, and the status row is cleared after every choice.
  s.drains_typed_ahead = false;
  s.uses_warn_message = true;
  s.shared_block_line = L::shared_block;
  s.untrusted_change_line = L::untrusted_change;
  return r;
}

// Quorvent's row matches vosk's line for line except that its text stem, banner (paint 978, hidden
// after the menu) and box differ. It also sets no line for the change written but not on disk.
ProgramRow quorvent_row() {
  ProgramRow r;
  namespace L = line::quorvent;
  r.screen.program = ui::Program::quorvent;
  r.screen.name = "quorvent";
  auto& s = r.startup;
  s.text_stem = "QUORVENT.";
  s.text_buffer_size = 38;
  s.company_missing_text = "file %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.text_missing_text = "File %s !";
  s.keeps_company_file_open = true;
  s.computes_printer_code_base = true;
  s.vat_table_missing_line = L::vat_table_missing;
  s.banner_paint = 978;
  s.hides_banner_after_menu = true;
  s.accounts_missing_line = L::accounts_missing;
  s.index_name_keys = true;
  s.journal_missing_line = L::journal_missing;
  s.journal_header_line = L::journal_header;
  // Same corners and paint as vosk's box, but the text is centred on row 12 (the 0 column is not
  // used when centring) and is drawn padded by a space each side through " %s ".
  s.archive_box =
      ArchiveWarningBox{true, 20, 10, 60, 14, 1007, L::archive_title, L::archive_text, true, 0, 12, " %s "};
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

// Conti loads its lines from a file with the stem "ZIZEZ.", as given. It does not keep the company
// file open.
ProgramRow conti_row() {
  ProgramRow r;
  namespace L = line::conti;
  r.screen.program = ui::Program::conti;
  r.screen.name = "conti";
  auto& s = r.startup;
  s.text_stem = "ZIZEZ.";
  s.text_buffer_size = 38;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.text_missing_text = "File %s !";
  s.computes_printer_code_base = true;
  s.banner_paint = 978;
  s.hides_banner_after_menu = true;
  s.accounts_missing_line = L::accounts_missing;
  s.index_name_keys = true;
  s.journal_missing_line = L::journal_missing;
  s.journal_header_line = L::journal_header;
  s.archive_box = ArchiveWarningBox{true, 20, 10, 60, 14, 1007, L::archive_title, L::archive_text, true, 0, 12};
  // Report rules end with "\n\r" instead of the default "\n".
  s.report_line_end = "\n\r";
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

// Tresk sets no journal or VAT lines. Its status line sits on row h, and it uses its own body area
// and column titles. Its banner in paint 978 stays up after the menu, because
// hides_banner_after_menu is left unset.
ProgramRow tresk_row() {
  ProgramRow r;
  namespace L = line::tresk;
  r.screen.program = ui::Program::tresk;
  r.screen.name = "tresk";
  r.screen.status_line_on_row_h = true;
  r.screen.work_area = ui::kTreskBodyArea;
  r.screen.column_titles = &ui::kTreskColumnTitles;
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

// Lumbra uses the narrow status line and the standard work area. It checks the VAT table and both
// data files in the frame.
ProgramRow lumbra_row() {
  ProgramRow r;
  namespace L = line::lumbra;
  r.screen.program = ui::Program::lumbra;
  r.screen.name = "lumbra";
  r.screen.status_line_width = ui::kNarrowStatusLineWidth;
  r.screen.work_area = ui::kStandardWorkArea;
  r.screen.column_titles = &ui::kLumbraColumnTitles;
  auto& s = r.startup;
  s.text_stem = "LUMBRA.";
  s.text_buffer_size = 31;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  // Lumbra builds no account index, so per app/program_profile.h a chart larger than the index is
  // reported but the program goes on.
  s.uses_account_index = false;
  s.text_missing_text = "File %s !";
  s.no_argument_exit = -1;
  s.computes_printer_code_base = true;
  // No help command is registered at the start for lumbra.
  s.registers_help = false;
  s.vat_table_missing_line = L::vat_table_missing;
  s.accounts_missing_line = L::accounts_missing;
  s.journal_missing_line = L::journal_missing;
  s.journal_header_line = L::journal_header;
  // Lumbra's box is the centred box moved eight columns right (28..68 against 20..60), with the
  // same rows and paint.
  s.archive_box = ArchiveWarningBox{true, 28, 10, 68, 14, 1007, L::archive_title, L::archive_text, true, 0, 12};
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

// Darvik opens only the accounts file in the frame, naming its missing and damaged lines. Its
// read_failed line is the first after the shared block.
ProgramRow darvik_row() {
  ProgramRow r;
  namespace L = line::darvik;
  r.screen.program = ui::Program::darvik;
  r.screen.name = "darvik";
  auto& s = r.startup;
  s.text_stem = "DARVIK.";
  // The text file's name is built with the drive prefix before the stem.
  s.text_stem_after_prefix = true;
  s.text_buffer_size = 33;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.text_missing_text = "File %s !";
  s.banner_paint = 978;
  s.hides_banner_after_menu = true;
  s.accounts_missing_line = L::accounts_missing;
  s.accounts_damaged_line = L::accounts_damaged;
  s.shared_block_line = L::shared_block;
  s.untrusted_change_line = L::untrusted_change;
  s.written_not_on_disk_line = L::written_not_on_disk;
  s.read_failed_line = L::read_failed;
  return r;
}

// Fespo uses a narrow status line, its own work area, column titles and warning. It clears the
// status row after each menu choice and warns through warn_message.
ProgramRow fespo_row() {
  ProgramRow r;
  namespace L = line::fespo;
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

// Plomet draws no blank line box and does not pause after a message (0 seconds). Its lines after
// the shared block start two past it.
ProgramRow plomet_row() {
  ProgramRow r;
  namespace L = line::plomet;
  r.screen.program = ui::Program::plomet;
  r.screen.name = "plomet";
  // With has_blank_line_box false and message_pause_seconds 0, Plomet draws no blank line box and
  // does not pause after a message.
  r.screen.has_blank_line_box = false;
  r.screen.message_pause_seconds = 0;
  r.screen.column_titles = &ui::kPlometColumnTitles;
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

// Convert keeps no account index and draws its own work area, column titles and warning.
ProgramRow convert_row() {
  ProgramRow r;
  namespace L = line::convert;
  r.screen.program = ui::Program::convert;
  r.screen.name = "convert";
  r.screen.work_area = ui::kConvertWorkArea;
  r.screen.column_titles = &ui::kConvertColumnTitles;
  r.screen.warn = &ui::kConvertWarning;
  auto& s = r.startup;
  s.text_stem = "CONVERT.";
  s.text_buffer_size = 33;
  s.company_missing_text = "file : %s!";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.uses_account_index = false;
  s.text_missing_text = "file : %s (FRA, GER..)!";
  s.no_argument_exit = -1;
  // With this set, program_data_prefix returns "" for convert, so its data files are opened in the
  // current directory whatever drive argument 1 names.
  s.data_files_without_prefix = true;
  s.keeps_company_file_open = true;
  s.accounts_missing_line = L::accounts_missing;
  s.journal_missing_line = L::journal_missing;
  s.journal_header_line = L::journal_header;
  // Convert's box has vosk's positions and uncentred text, but paint 0x74 in place of 1007.
  s.archive_box = ArchiveWarningBox{true, 20, 10, 60, 14, 0x74, L::archive_title, L::archive_text, false, 30, 12};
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

// The rows are built on the first call and kept. Their order must follow ui::Program's values,
// because program_row indexes the table by that value.
const std::array<ProgramRow, 12>& rows() {
  static const std::array<ProgramRow, 12> table = {
      taviro_row(), vosk_row(),   voridi_row(), dazezid_row(), quorvent_row(), conti_row(),
      tresk_row(),  lumbra_row(), darvik_row(), fespo_row(),   plomet_row(),   convert_row(),
  };
  return table;
}

// Initialised by calling rows(), which builds the table on demand. The default is index 1, the
// vosk row.
const StartupProfile* current = &rows()[1].startup;

}  // namespace

// The enumerator's value is used directly as the index; std::array's operator[] checks no bounds,
// so the value must lie in 0..11.
const ProgramRow& program_row(ui::Program program) { return rows()[static_cast<std::size_t>(program)]; }

const StartupProfile& startup_profile() { return *current; }

// Returns "" for a row with data_files_without_prefix (only convert), otherwise the drive prefix
// held in ui::path_prefix.
const char* program_data_prefix() { return current->data_files_without_prefix ? "" : ui::path_prefix.data(); }

// Switches both parts at once: the screen part the ui layer reads and the start-up part read here.
// The pointers refer to rows in the static table, so they stay valid for the whole run.
void use_program_row(ui::Program program) {
  const ProgramRow& row = program_row(program);
  ui::program_profile = &row.screen;
  current = &row.startup;
}

}  // namespace app
