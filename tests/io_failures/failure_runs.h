// Every path of the suite that writes, run again and again with one of its
// file calls failing (TAVIRO_FAIL_IO): each N of each kind in turn, until
// the run no longer reaches an N-th call of that kind. Where the calls of
// a kind run past a dozen, a spread of them is failed, the first and the
// last always.
//
// After each run:
//  - the program ended by itself (no crash, no sanitizer report, no hang);
//  - the files it watches are what the run without a failure left (the
//    failure did no harm; the bytes after the end of a text are not
//    compared, as records carry them from whatever was read before), or else the program showed a message after the
//    failure and did not report the work as done;
//  - and the files are those from before, or (where the path allows it)
//    the rebuild of the maintenance program makes the company consistent
//    again with no entry or account lost: every entry and account that the
//    run without a failure kept is there, and none stands more often than
//    the files before or the finished work hold it. (The keys typed after a
//    failure land elsewhere in the program and may add records of their
//    own; those may stand.)
// A failed write or sync always needs the message, whatever the files say;
// the work is reported done after one only when the files are done and the
// message says they are written, not yet safe on disk (the sync of the
// directory after the work's file took its name or its change file went).
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "io_failures/io_trace.h"
#include "records/journal_record.h"
#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/program_run.h"

namespace io_failures {

// A company whose totals and chains the rebuild may put right after a
// failure: its accounts and journal file in the data directory (or in a
// drive's directory below it).
struct RepairableCompany {
  std::string directory;  // below the data directory; "" for the data directory
  std::string number = "001";
};

// What a finished run shows.
struct RunView {
  test_support::ProgramResult result;
  std::vector<test_support::Snapshot> shots;
  // True when some snapshot shows `text` on row y from column x.
  bool shows(int y, int x, const std::string& text) const;
};

struct WritePath {
  std::string name;
  std::string program;
  std::vector<std::string> arguments = {"C:", "001", "ENG"};
  // Lays out the data directory; returns the environment to add (drives).
  std::function<std::map<std::string, std::string>(const std::string& directory)> prepare;
  std::string keys;
  // The files that the path changes or must keep, relative to the data
  // directory; a file may be missing before or after.
  std::vector<std::string> files;
  // True when the run reported the work as done (its success screen);
  // none where the work ends without a word.
  std::function<bool(const RunView&)> reported_done;
  // After a failure, no file may be there (below the data directory) that
  // neither the run without a failure nor the files before had: no working
  // file, temporary copy or file put aside is left behind, unless it is the
  // one a failed remove could not take, and the program said so.
  bool leaves_no_other_file = false;
  // Files the finished work may leave as they were, with a message, while
  // every other file is done (a part the program reports and goes on
  // without).
  std::vector<std::string> may_stay_as_before;
  // Files of whole records that the keys typed after a failure may reach
  // through another editor of the same screen (the form goes on where the
  // failure left it): after a failure they may hold any whole record.
  std::vector<std::string> reachable_by_later_keys;
  // The company the rebuild may repair; without one, the files must be as
  // before or as the finished work left them, all of them alike.
  std::optional<RepairableCompany> repairable;
  // Every call of a kind up to this many is failed; past it, a spread of
  // ten more up to the last.
  int every_call_up_to = 12;
};

// Runs the path without a failure, then with each failure; every finding
// is a test failure. Prints the failures made per kind of call.
void check_write_path(const WritePath& path);

// Whether a run reached the failure of call n of the kind, and whether a
// message came after it: a bell whose snapshot shows text in the message
// area, row 25 from column 41.
struct FailureSeen {
  bool reached = false;
  bool message_after = false;
};
FailureSeen failure_seen(const RunView& run, const std::string& kind, long n);

// The file calls and other events of a path's run without a failure
// (TAVIRO_TRACE_IO), in order.
std::vector<TracedEvent> traced_write_run(const WritePath& path);

// The bottom rows a run showed at its bells: its messages.
std::vector<std::string> message_rows(const test_support::ProgramResult& result);

// A run of a path's program in a prepared data directory with snapshots at
// every pause and bell, a time limit, and TAVIRO_FAIL_IO when given.
test_support::ProgramRun failure_run(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& directory, const std::string& keys,
                                     std::map<std::string, std::string> environment, const std::string& fail_io);

// A program ended by itself: with a status of its own (0, a start-up
// failure's -1 as 255, the menu program's 1, 97 for a key script used up),
// not by a signal (128 and up).
bool ended_by_itself(int status);

// A run that reached its failure ended by itself, without a sanitizer's
// report and without hanging; each finding is a test failure.
void expect_sound_end(const test_support::ProgramResult& result, const std::string& label);

// The watched files of a directory (by their paths relative to it), with
// the bytes after the end of each record's texts cleared; nothing for a
// file that is missing.
using Files = std::map<std::string, std::optional<test_support::Bytes>>;
Files read_files(const std::string& directory, const std::vector<std::string>& names);

// "; changed:" and the files that differ from `before`, each marked as
// `done` holds it or not; "" when none differs.
std::string changed_files(const Files& now, const Files& before, const Files& done);

// Every file below the directory, by its path relative to it.
std::set<std::string> file_names_below(const std::string& directory);

// Pieces for the paths.

// The shipped text file of a program copied into the directory.
void install_text(const std::string& directory, const std::string& file_name);

// An empty environment addition (paths without drives).
std::map<std::string, std::string> no_drives(const std::string& directory);

}  // namespace io_failures
