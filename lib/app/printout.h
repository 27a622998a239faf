// The end of a printout. The device or report file a program printed to
// is closed, and when a write to it or its close failed the program says
// so, naming the printout ("Printout not written: lpt1"): a report that did
// not reach its device whole must not pass for one that did. Every program
// that prints ends its printouts here.
#pragma once
#include <cstdio>

#include "console/io_result.h"

namespace app {

// Closes `device` (set to nullptr; nothing happens for a null device) and
// shows the printout's failure when it was not written whole. True when
// it was; the failure has been said when it was not.
[[nodiscard]] bool close_printout(std::FILE*& device);

// The program's message that a printout was not written whole, naming the
// file of the failure.
void show_printout_failure(const console::IoResult& failure);

}  // namespace app
