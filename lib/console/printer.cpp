#include "console/printer.h"

#include <stdio_ext.h>

#include <string>

#include "console/files.h"

namespace console {

std::FILE* open_printer(std::string_view device_name) {
  if (device_name.empty()) return nullptr;
  std::FILE* device = open_file(std::string(device_name), "w");
  // One program writes a report at a time, in small pieces: the stream
  // is not locked for each of them.
  if (device) ::__fsetlocking(device, FSETLOCKING_BYCALLER);
  return device;
}

}  // namespace console
