// What one program of the suite does differently on the screen: the screen
// part of its profile (app/program_profile.h), which each program keeps in
// its own folder; the shared routines read the profile of the running
// program instead of being copied per program.
#pragma once
#include <span>

namespace ui {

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

// draw_tee_line: the double rule, or the single one.
constexpr unsigned char kDoubleTeeRule = 0xCD;
constexpr unsigned char kSingleTeeRule = 0xC4;
// clear_work_area: rows 5 to H - 5 over the full width.
constexpr WorkArea kStandardWorkArea{1, 5, 0, 5, false, -1};
// status_line: the prompt's width ("%-40s"), or the narrower one.
constexpr int kStatusLineWidth = 40;
constexpr int kNarrowStatusLineWidth = 39;
// show_message: the pause after its bell.
constexpr int kMessagePauseSeconds = 3;

struct ScreenProfile {
  const char* name = "";  // lower-case executable name

  // --- Screen primitives, messages and list screens -----------------------
  // The rule character of draw_tee_line.
  unsigned char tee_rule = kDoubleTeeRule;
  // Whether draw_box knows the blank-line type 5.
  bool has_blank_line_box = true;
  // The pause of show_message after its bell (0: none).
  int message_pause_seconds = kMessagePauseSeconds;
  // The area clear_work_area clears.
  WorkArea work_area = kStandardWorkArea;
  // The column titles of draw_column_titles; none draws nothing.
  const ColumnTitles* column_titles = nullptr;
  // status_line: the width of the prompt and whether it is written on row
  // H rather than row 25.
  int status_line_width = kStatusLineWidth;
  bool status_line_on_row_h = false;
  // warn_message; none does nothing.
  const WarnVariant* warn = nullptr;
};

}  // namespace ui
