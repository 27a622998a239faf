// A file call that failed, said on the bottom row the one way every
// program says it: a message line, the file's name and the reason
// ("Posting failed: file error VOSKNA.001: disk full"), the reason one of
// the program's lines, so that a bookkeeper can tell a full disk from a
// missing file. Every failure message of the suite goes through
// show_failed_call; where the kind of failure asks for more than the text
// (a report to stop, a prompt to clear), the kind says so.
#pragma once
#include <string>

#include "console/io_result.h"

namespace app {

// Why a call failed, in the words the user is given; the order of the
// program's reason lines.
enum class FailureReason { disk_full, no_permission, file_missing, read_write_error, other };
constexpr int kFailureReasons = static_cast<int>(FailureReason::other) + 1;

FailureReason failure_reason(const console::IoResult& failure);

// What kind of failure a message says.
enum class FailureKind {
  // A call that stopped the work: the line, the file and the reason.
  stopped,
  // A read of a company file that failed: the program's read-failure line
  // with the file and the reason; the prompt on the bottom row's left half
  // asks for nothing any more and is cleared first.
  read,
  // A read that stops a printed report, on the full screen: the window the
  // run left is reset, the printout that is open (if any) ends with the
  // program's incomplete line (app/printout.h), the failure is said as a
  // read's, and after it the printout's own failure when that line did not
  // reach it.
  report_read,
  // The printer device that did not open: the program's line for it
  // (nothing where the program has none).
  printout_not_opened,
  // A printout whose writes or close failed: "Printout not written" and
  // the device.
  printout_not_written,
  // A file replaced through a temporary that took the file's name while its
  // directory could not be put on the disk: the file is written and the
  // work goes on, so the line names the file alone (a power cut may still
  // bring the old one back).
  replaced_not_on_disk,
  // A change that failed at work and whose undo failed too: the program's
  // "Not put back, file:" line with the file and the reason (its change
  // file stays for the next start).
  change_not_put_back,
};

// The text of a failed call: message line `place_line` (none below 0), the
// file's name and the reason line of the running program (the reason left
// out for a replacement not on the disk); the line alone for a result
// that did not fail (a step that names no file stopped the work).
std::string failed_call_text(int place_line, const console::IoResult& failure,
                             FailureKind kind = FailureKind::stopped);

// A failed call of a program's start before its text file is loaded (the
// file that tells the language failed): the program's fixed text, "%s" in
// it standing for the file's name, and the reason in the words of the
// shipped English text files.
std::string failed_call_text_before_texts(const char* fixed_text, const console::IoResult& failure);

// The one routine that says a failed call: the text above as a message,
// whole (cut at no edge of the row), and what the kind asks for besides.
void show_failed_call(int place_line, const console::IoResult& failure, FailureKind kind = FailureKind::stopped);

// The same for a kind whose line is the program's own (a read, a report's
// read, a printout, a change not put back).
void show_failed_call(FailureKind kind, const console::IoResult& failure);

}  // namespace app
