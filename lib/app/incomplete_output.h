// A report, list or export whose read of a company file fails stops there:
// a shortened or altered report must never pass for the firm's books. A
// printout or exchange file that was begun ends with the program's line
// saying it is incomplete (and the name of the file that could not be
// read), so that whoever files it sees it at its end; the failure itself
// is said through app/failed_call.h.
#pragma once
#include <cstdio>

#include "console/io_result.h"

namespace app {

// Writes the incomplete line on a line of its own at the end of `output`
// and closes it (the stream is set to nullptr). Nothing for a null stream.
// A failure when the output was not written whole, its incomplete line
// included: the caller says so, since a file without that line could pass
// for a whole one.
[[nodiscard]] console::IoResult end_output_incomplete(std::FILE*& output, const console::IoResult& failure);

}  // namespace app
