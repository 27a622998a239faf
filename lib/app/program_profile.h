// One row per program: everything in which a program's start-up frame,
// main loop and reports differ from the others, beside the screen variants
// of ui::ScreenProfile. Each program keeps its row in its own folder, with
// the names of the lines it gives (its lines header), and hands it to the
// start-up frame; the shared frame reads the row of the running program,
// and nothing here names a program.
#pragma once

#include "ui/screen_profile.h"

namespace app {

// The box drawn before every menu choice while the journal's archive state
// is not 0. Corners and positions are for the 96 x 25 screen.
struct ArchiveWarningBox {
  bool shown = false;
  int left = 20, top = 10, right = 60, bottom = 14;
  ui::Paint paint = 1007;
  int title_line = -1;
  int text_line = -1;
  bool text_centred = false;  // centred between the box's sides on text_y, else at (text_x, text_y)
  int text_x = 30, text_y = 12;
  const char* text_format = "%s";  // the text in the box, e.g. " %s "
};

struct StartupProfile {
  // Text file: stem + language code, or the drive prefix first.
  const char* text_stem = "";
  bool text_stem_after_prefix = false;
  // The language code from argument 3 rather than the company record.
  bool text_language_from_argument = false;
  int text_buffer_size = 33;  // the read buffer B of each line

  // Fixed failure texts (the message texts are not loaded yet). "%s"
  // stands for the file's name: the company record's ("DITTA.001") in the
  // text for a missing company record, the text file's ("VOSK.ENG") in the
  // text for a missing text file.
  const char* company_missing_text = "";
  const char* text_missing_text = "";
  // The company record that is there but cannot be opened or read: this
  // line of the text file (loaded in the language of argument 3), the
  // file's name and the reason.
  int company_unreadable_line = -1;

  // Every other failure of the start ends with kRefusedAtStart
  // (app/program_end.h).
  int no_argument_exit = 0;

  // The data files ("DITTA.", "MASDAT.", "VOSKNA.") opened in the current
  // directory, whatever drive argument 1 names.
  bool data_files_without_prefix = false;
  bool keeps_company_file_open = false;
  bool computes_printer_code_base = false;
  bool registers_help = true;  // the help command registered at the start

  // VAT table: the message line when it cannot be read, the file's name
  // and the reason after it; -1 reads none.
  int vat_table_missing_line = -1;

  // Banner box after the frame: colour, or -1 for none.
  ui::Paint banner_paint = -1;
  bool hides_banner_after_menu = false;
  // The status row cleared after every menu choice.
  bool clears_status_after_menu = false;

  // Accounts file: message line when it cannot be opened (-1: the program
  // opens none in the frame), the file's name and the reason after it; the
  // index keeps name keys.
  int accounts_missing_line = -1;
  bool index_name_keys = false;
  // A chart of more accounts than the index holds (4999): the message line
  // (the count after it). The programs that work through the index end
  // there; the others say it and go on.
  int chart_too_large_line = -1;
  bool uses_account_index = true;
  // Journal file: message lines when it cannot be opened and when its
  // header cannot be read (-1: the program opens no journal in the frame).
  int journal_missing_line = -1;
  int journal_header_line = -1;
  // Message lines for a header whose count the file cannot hold (negative,
  // or more records than the file has): the file is damaged and the
  // program ends as for an unreadable header.
  int accounts_damaged_line = -1;
  int journal_damaged_line = -1;

  ArchiveWarningBox archive_box{};

  bool drains_typed_ahead = true;  // keys typed ahead dropped before each menu choice
  // A menu item without a function: warn_message, or message line 19 with
  // show_message.
  bool uses_warn_message = false;

  // A report whose read fails: the message shown (the file's name after
  // it) and the line that ends the printout or exchange file begun (the
  // file's name after it); -1 where the program has no such report.
  int read_failed_line = -1;
  int incomplete_line = -1;
  // A printer device that cannot be opened: the message shown, nothing
  // printed; -1 where the program prints nothing.
  int printer_open_failed_line = -1;
  // A printout whose write or close failed: the message shown (the
  // printout's name after it); -1 where the program prints nothing.
  int printout_failed_line = -1;

  // The first line of the block of lines every program shares
  // (app/shared_lines.h): the company hold, what became of a change that
  // did not finish and the name of each kind, the reasons a file call
  // failed. shared_line gives each of them.
  int shared_block_line = -1;
  // A change file that cannot be trusted (app/unfinished_change.h): the
  // line, the change file's name after it.
  int untrusted_change_line = -1;
  // A change whose change file was removed but whose removal did not reach
  // the disk (app/company_change.h): the line, the change file's name after
  // it; -1 where the program makes no change.
  int written_not_on_disk_line = -1;

  // The line of the shared block at `offset`, or -1 for a program without
  // the block.
  [[nodiscard]] int shared_line(int offset) const { return shared_block_line < 0 ? -1 : shared_block_line + offset; }

  // Line end of report_rule ("\n", or "\n\r").
  const char* report_line_end = "\n";
};

struct FrameVariant;

struct ProgramProfile {
  ui::ScreenProfile screen;
  StartupProfile startup;
  // The frame of the chart-of-accounts screens (app/account_frame.h), for
  // a program that draws them; none draws the plain frame.
  const FrameVariant* account_frame = nullptr;
};

// The row of the running program (set by the start-up frame, begin_program).
void use_program_profile(const ProgramProfile& row);
const ProgramProfile& program_profile();
const StartupProfile& startup_profile();

// The drive prefix of the running program's data files: argument 1, or none
// for the program that keeps its data files in the current directory.
const char* program_data_prefix();

}  // namespace app
