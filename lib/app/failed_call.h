// A file call that failed, said on the bottom row the one way every
// program says it: the place's own message line, the file's name and the
// reason ("Posting failed: file error VOSKNA.001: disk full"), the reason
// one of the program's lines, so that a bookkeeper can tell a full disk
// from a missing file.
#pragma once
#include <string>

#include "console/io_result.h"

namespace app {

// Why a call failed, in the words the user is given; the order of the
// program's reason lines.
enum class FailureReason { disk_full, no_permission, file_missing, read_write_error, other };
constexpr int kFailureReasons = static_cast<int>(FailureReason::other) + 1;

FailureReason failure_reason(const console::IoResult& failure);

// Message line `place_line` (none below 0), the file's name and the
// reason line of the running program; the line alone for a result that
// did not fail (a step that names no file stopped the work).
std::string failed_call_text(int place_line, const console::IoResult& failure);

// The text above as a message, whole: cut at no edge of the row.
void show_failed_call(int place_line, const console::IoResult& failure);

}  // namespace app
