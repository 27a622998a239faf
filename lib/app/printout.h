// A printed report, from the device it goes to until its close. The
// printout opens the device of the active printer profile, takes the
// profile's page geometry, writes the job and page control strings, the
// page headers and the page breaks with their continuation note, counts
// the lines, and at the end closes the device. It says its own failures:
// a device that cannot be opened with the program's message (and nothing
// is printed), and a printout whose writes or close failed with "Printout
// not written:" and the printer file's name, so that a report that did not
// reach its device whole never passes for one that did.
//
// One printout is open at a time. While it is open, the report writes its
// text into it with report_print and the writers beside it (and with
// ReportLine); with none open they write nothing.
#pragma once
#include <functional>
#include <string_view>

#include "console/io_result.h"

namespace app {

// Where a report goes that a menu offers twice, on the screen and printed:
// the menu item chooses, and the report's routine takes it as its argument.
enum class ReportTo { screen, printer };

class Printout {
 public:
  Printout() = default;
  // A printout still open is closed, its failure said.
  ~Printout();
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;

  // Opens the device of the active printer profile (the second device when
  // the profile says so) for writing ("w") and takes the profile's page
  // geometry; nothing is written, and the counters are left to the report.
  // A printout still open (a report that stopped without its close) is
  // closed first. False, with the program's message shown, when the device
  // cannot be opened.
  [[nodiscard]] bool open();
  bool is_open() const;

  // The start of job: code slot 9, and the condensed code (slot 2) below
  // 115 columns.
  void start_job();
  // The page header: start of page, the top margin, the report's header
  // lines (page_header), the line counter set to top margin + 10.
  void write_page_header();
  // The left margin; every report line begins with it.
  void write_margin() const;
  // Counts a written line and breaks the page when the counter reaches the
  // last line of the page (at or past it, so a counter that starts beyond
  // the break line still breaks).
  void end_line();
  // The page break itself: rule, continuation note, bottom margin, end of
  // page, the next page's header.
  void break_page();
  // The end of job: the bottom margin as empty lines (each ended with
  // `line_end`), then end of job and end of page.
  void end_job(const char* line_end = "\n");

  // Closes the device. True when everything written reached it; otherwise
  // the printout's failure has been said. Nothing for a printout not open
  // (one that a failed read has ended already).
  [[nodiscard]] bool close();

  // The page frame, from the active profile.
  int left_margin = 0;
  int line_width = 0;
  int page_length = 0;
  int printed_lines = 0;
  int top_margin = 0;
  int bottom_margin = 0;
  // The report's counters: lines written on the page, the page's number.
  int line_counter = 0;
  int page_number = 1;
  // The report's page header lines (each begun with write_margin()).
  std::function<void(Printout&)> page_header;
  // The message line of the note that the report goes on, and whether it
  // is written after the left margin (the journal list leaves it out at an
  // ordinary break).
  int continuation_line = -1;
  bool continuation_after_margin = true;

};

// The writers of the open printout (nothing without one).
// Text formatted as by fprintf.
void report_print(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The bytes as they are.
void report_write(std::string_view bytes);
// Control string s of the active code set, written with "%s".
void report_code(int slot);
// n blanks.
void report_spaces(int n);
// n rule characters (first byte of code slot 8) and the program's line end.
void report_rule(int n);
// The same rule characters without the line end.
void report_rule_characters(int n);

// A read of the report failed: the printout that is open, if any, ends
// with the program's incomplete line and the file's name on a line of its
// own, and is closed. The result of its writes and close (ok when none was
// open): the caller says the read failure first, then this one.
[[nodiscard]] console::IoResult end_open_printout_incomplete(const console::IoResult& failure);

}  // namespace app
