// Every report, list and export of the suite run again and again with one
// of its reads failing (TAVIRO_FAIL_IO=read:N), each N in turn until the
// run no longer reaches an N-th read. A report must never be shortened or
// altered in silence: after each run, every output file (the printout, the
// exchange file) is exactly what the run without a failure wrote, or else
// a message came after the failure and each output that was begun ends
// with the program's line saying it is incomplete. The program ends by
// itself, without a sanitizer's report and without hanging.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace io_failures {

struct ReadPath {
  std::string name;
  std::string program;
  std::vector<std::string> arguments = {"C:", "001", "ENG"};
  // Lays out the data directory; returns the environment to add.
  std::function<std::map<std::string, std::string>(const std::string& directory)> prepare;
  std::string keys;
  // The files the report writes, relative to the data directory.
  std::vector<std::string> outputs = {"lpt1"};
};

// Runs the path without a failure (it must write every output, none of
// them marked incomplete), then with each read failing.
void check_read_path(const ReadPath& path);

// The screens the keys of a run asked for (<Screen>), each its 25 rows.
using Screens = std::vector<std::vector<std::string>>;

// A list on the screen leaves no file to compare: the screens its keys ask
// for take the outputs' place. Each run with a failed read shows exactly
// the screens of the run without one, or a message came after the
// failure. Returns the screens of the run without a failure, for the
// test's checks of what the list shows.
Screens check_screen_read_path(const ReadPath& path);

// The same path with the writes and the close of each output failing in
// turn: the calls that reach an output are found in a traced run without
// a failure, and each is failed (a spread of the writes where there are
// many). An output that did not reach its file whole never passes in
// silence: each such run shows `message` followed by the output's name at
// (41, 25), and the program ends by itself.
void check_output_write_failures(const ReadPath& path, const std::string& message);

// The same path with the open of its first output (the printer device)
// failing: the run says `message` at (41, 25), writes nothing to the
// output and ends by itself.
void check_printer_open_failure(const ReadPath& path, const std::string& message);

// The path stopped by a read failing half-way, with the last write of each
// output failing too, or its close: the output then lacks the line that
// marks it incomplete, and the run says so (`message` followed by the
// output's name at (41, 25)) after it said that the read failed (a message
// that begins with `read_failed`).
void check_incomplete_line_failures(const ReadPath& path, const std::string& read_failed,
                                    const std::string& message);

// The line that ends an output left incomplete (the shipped texts' line).
extern const char* const kIncompleteLine;

// A generated company 001 (2,000 entries on 150 accounts: VAT codes,
// foreign currencies, a busy account, one-sided entries) with every
// shipped text file and the function-key texts; printed pages of 60 lines.
std::map<std::string, std::string> write_generated_company(const std::string& directory);

// A key script of tests/reports/scripts.
std::string report_script(const std::string& name);

}  // namespace io_failures
