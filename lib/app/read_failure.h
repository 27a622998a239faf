// A report, list or export whose read of a company file fails stops there:
// a shortened or altered report must never pass for the firm's books. The
// program's read-failure line is shown with the name of the file that
// could not be read, and a printout or exchange file that was begun ends
// with the program's line saying it is incomplete (and the file's name),
// so that whoever files it sees it at its end.
#pragma once
#include <cstdio>

#include "console/io_result.h"

namespace app {

// The program's read-failure message with the file's name, on the bottom
// row (bell and pause as every message).
void show_read_failure(const console::IoResult& failure);

// Writes the incomplete line on a line of its own at the end of `output`
// and closes it (the stream is set to nullptr). Nothing for a null stream.
// A failure when the output was not written whole, its incomplete line
// included: the caller says so, since a file without that line could pass
// for a whole one.
[[nodiscard]] console::IoResult end_output_incomplete(std::FILE*& output, const console::IoResult& failure);

// Both for a printed report, on the full screen: the window a run left is
// reset to the whole screen, the printout that is open (if any) ends with
// the incomplete line, then the message is shown, and after it the
// printout's failure when that line did not reach it.
void stop_report_on_read_failure(const console::IoResult& failure);

}  // namespace app
