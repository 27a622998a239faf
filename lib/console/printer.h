// Printer devices. A device name from the company record ("lpt1") is a file
// of that name in the data directory, or the path it names when absolute;
// report bytes go to it exactly as the program writes them.
#pragma once
#include <cstdio>
#include <string_view>

#include "console/io_result.h"

namespace console {

// Opens the device for writing ("w") into `device`; a failure (and
// nullptr) when it cannot be opened (an empty name, a missing directory,
// no permission). The device is a stream of open_file: it is closed with
// close_file, which tells whether all of the report reached it.
IoResult open_printer(std::string_view device_name, std::FILE*& device);

}  // namespace console
