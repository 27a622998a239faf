// The start and the end of a printout. Every program that prints opens
// the device of its active printer profile here and ends its printout
// here. A device that cannot be opened is said with the program's message
// and nothing is printed. At the end the device is closed, and when a
// write to it or its close failed the program says so, naming the printout
// ("Printout not written: lpt1"): a report that did not reach its device
// whole must not pass for one that did.
#pragma once
#include <cstdio>

#include "console/io_result.h"

namespace app {

// Opens the device of the active printer profile (the second device when
// the profile says so) for writing ("w") into `device`. True when it is
// open; else the program's message has been shown, `device` is null and
// nothing was written.
[[nodiscard]] bool open_printout(std::FILE*& device);

// Closes `device` (set to nullptr; nothing happens for a null device) and
// shows the printout's failure when it was not written whole. True when
// it was; the failure has been said when it was not.
[[nodiscard]] bool close_printout(std::FILE*& device);

// The program's message that a printout was not written whole, naming the
// file of the failure.
void show_printout_failure(const console::IoResult& failure);

}  // namespace app
