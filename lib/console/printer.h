// Printer devices. A device name from the company record ("lpt1") is a file
// of that name in the data directory, or the path it names when absolute;
// report bytes go to it exactly as the program writes them.
#pragma once
#include <cstdio>
#include <string_view>

namespace console {

// Opens the device for writing ("w"); nullptr when it cannot be opened
// (an empty name, a missing directory, no permission).
std::FILE* open_printer(std::string_view device_name);

}  // namespace console
