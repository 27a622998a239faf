// A program's profile: everything in which its start-up frame, main loop,
// screens and reports differ from the other programs', in three parts: the
// screen (ui::ScreenProfile), the start-up and main loop (StartupProfile)
// and the lines of its text file that the library shows for it
// (ProfileLines, from its lines header). Each program keeps its profile in
// its own folder (<program>_profile.cpp) and hands it to the start-up
// frame; the shared routines read the profile of the running program, and
// nothing here names a program. A profile says only where its program
// differs from the defaults below.
#pragma once

#include "app/profile_lines.h"
#include "ui/screen_profile.h"

namespace app {

// The box drawn before every menu choice while the journal's archive state
// is not 0, for a program whose lines name its title and text
// (ProfileLines::archive_title). Corners and positions are for the 96 x 25
// screen.
struct ArchiveWarningBox {
  int left = 20, top = 10, right = 60, bottom = 14;
  ui::Paint paint = 1007;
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
  const char* company_missing_text = "File %s !";
  const char* text_missing_text = "File %s !";

  // Every other failure of the start ends with kRefusedAtStart
  // (app/program_end.h).
  int no_argument_exit = 0;

  // The data files ("DITTA.", "MASDAT.", "VOSKNA.") opened in the current
  // directory, whatever drive argument 1 names.
  bool data_files_without_prefix = false;
  bool keeps_company_file_open = false;
  bool computes_printer_code_base = false;
  bool registers_help = true;  // the help command registered at the start

  // Banner box after the frame: colour, or -1 for none.
  ui::Paint banner_paint = -1;
  bool hides_banner_after_menu = false;
  // The status row cleared after every menu choice.
  bool clears_status_after_menu = false;

  // The account index keeps name keys; the program works through the
  // index (the others do not build it).
  bool index_name_keys = false;
  bool uses_account_index = true;

  ArchiveWarningBox archive_box{};

  bool drains_typed_ahead = true;  // keys typed ahead dropped before each menu choice
  // A menu item without a function: warn_message, or the library's line
  // (ui/library_lines.h) with show_message.
  bool uses_warn_message = false;

  // Line end of report_rule ("\n", or "\n\r").
  const char* report_line_end = "\n";
};

struct FrameVariant;

struct ProgramProfile {
  ui::ScreenProfile screen;
  StartupProfile startup;
  ProfileLines lines;
  // The frame of the chart-of-accounts screens (app/account_frame.h), for
  // a program that draws them; none draws the plain frame.
  const FrameVariant* account_frame = nullptr;
};

// The profile of the running program (set by the start-up frame,
// begin_program), and its parts.
void use_program_profile(const ProgramProfile& profile);
const ProgramProfile& program_profile();
const StartupProfile& startup_profile();
const ProfileLines& profile_lines();

// The drive prefix of the running program's data files: argument 1, or none
// for the program that keeps its data files in the current directory.
const char* program_data_prefix();

}  // namespace app
