// What one program of the suite does differently in the shared routines.
// One row per program (see app/program_profiles.cpp); the shared routines
// read the row of the running program instead of being copied per program.
// Ready-made values for the screen variants are in ui/program_variants.h.
#pragma once
#include <span>

namespace ui {

enum class Program {
  taviro, vosk, voridi, dazezid, quorvent, conti, tresk, lumbra, darvik, fespo, plomet, convert,
};

// A screen attribute as the variants name it: a value from 960 to 1023 is
// a colour of the company's colour table (colour k = byte k of the company
// record), a value from 0 to 255 a fixed attribute. See colour_or_attribute().
using Paint = int;

// A rectangle cleared by clear_work_area, given against the screen size W x H:
// columns left to W - right_inset; rows top to H - bottom_inset, where the
// top row is H - top instead when top_from_bottom is set. With a paint the
// attribute is set first, otherwise the current attribute is used.
struct WorkArea {
  int left = 1;
  int top = 5;
  int right_inset = 0;
  int bottom_inset = 5;
  bool top_from_bottom = false;
  Paint paint = -1;  // -1: the current attribute
};

// One column of the list title row: message line, the width it is cut to
// with left_str, and the printf format it is printed with.
struct ColumnTitle {
  int line;
  int width;
  const char* format;
};

// The column-title row of a program's list screens.
struct ColumnTitles {
  int x;
  int y;
  Paint paint;
  std::span<const ColumnTitle> columns;
};

// The warning a program shows for a menu item without a function: message
// line at (1, 25) in `shown`, a bell, a pause, then 20 blanks at (1, 25) in
// `cleared`, which stays the current attribute.
struct WarnVariant {
  int line;
  Paint shown;
  int pause_seconds;  // 0: no pause
  Paint cleared;
};

struct ProgramProfile {
  Program program = Program::vosk;
  const char* name = "";  // lower-case executable name

  // --- Screen primitives, messages and list screens -----------------------
  // The rule character of draw_tee_line: double (0xCD), single (0xC4) in Taviro.
  unsigned char tee_rule = 0xCD;
  // Whether draw_box knows the blank-line type 5 (Plomet's does not).
  bool has_blank_line_box = true;
  // The pause of show_message after its bell (Plomet: none).
  int message_pause_seconds = 3;
  // The area clear_work_area clears (rows 5 to H - 5, full width, by default).
  WorkArea work_area{};
  // The column titles of draw_column_titles; none draws nothing.
  const ColumnTitles* column_titles = nullptr;
  // status_line: the width of the prompt ("%-40s"; 39 in Dazezid, Fespo and
  // Lumbra) and whether it is written on row H rather than row 25 (Tresk).
  int status_line_width = 40;
  bool status_line_on_row_h = false;
  // warn_message of Dazezid, Fespo and Convert; none does nothing.
  const WarnVariant* warn = nullptr;
};

}  // namespace ui
