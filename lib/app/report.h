// The frame of a printed report: the device of the active printer profile,
// the job and page control strings of the active code set, margins, the
// line counter and the page break with the continuation note. The report
// itself writes its header and lines through the frame.
#pragma once
#include <functional>

namespace app {

// Where a report goes that a menu offers twice, on the screen and printed:
// the menu item chooses, and the report's routine takes it as its argument.
enum class ReportTo { screen, printer };

struct ReportFrame {
  // Geometry of the active profile.
  int left_margin = 0;
  int line_width = 0;
  int page_length = 0;
  int printed_lines = 0;
  int top_margin = 0;
  int bottom_margin = 0;

  int line_counter = 0;
  int page_number = 1;

  // The program's page header lines (each begun with report_margin()).
  std::function<void(ReportFrame&)> page_header;
  // The message line of the note that the report goes on, and whether it
  // is written after the left margin (the journal list leaves it out at an
  // ordinary break).
  int continuation_line = -1;
  bool continuation_after_margin = true;
};

// Takes margins, line width and page length of the active profile, with
// the top and bottom margins they give.
void set_page_geometry(ReportFrame& frame);

// Opens the device of the active profile into ui::report_file
// (open_printout) and takes the page geometry of the profile into the
// frame; nothing is written. False, with the program's message shown, when
// the device cannot be opened.
[[nodiscard]] bool open_report_device(ReportFrame& frame);

// Opens the device of the active profile into ui::report_file, writes the
// start of job (and the condensed code below 115 columns) and the first
// page header. False, with the program's message shown and nothing
// written, when the device cannot be opened.
[[nodiscard]] bool open_report(ReportFrame& frame);

// The start of job: code slot 9, and the condensed code (slot 2) below 115
// columns. For reports that open the device themselves.
void write_start_of_job(const ReportFrame& frame);

// The page header: start of page, the top margin, the program's header,
// the line counter set to top margin + 10.
void write_page_header(ReportFrame& frame);

// Writes the left margin; every report line begins with it.
void report_margin(const ReportFrame& frame);

// Counts a written line and breaks the page when the counter reaches the
// last line of the page (at or past it, so a counter that starts beyond the
// break line still breaks).
void end_report_line(ReportFrame& frame);
// The page break itself: rule, note, bottom margin, end of page, next header.
void break_page(ReportFrame& frame);

// End of job: bottom margin, end of job and end of page, device closed
// (close_printout). False, with the printout's failure shown, when a write
// or the close failed.
[[nodiscard]] bool close_report(ReportFrame& frame);

// Text formatted as by fprintf, written to the report device.
void report_print(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Control string s of the active code set, written with "%s".
void report_code(int slot);
// n blanks.
void report_spaces(int n);
// n rule characters (first byte of code slot 8) and the program's line end.
void report_rule(int n);
// The same rule characters without the line end.
void report_rule_characters(int n);

}  // namespace app
