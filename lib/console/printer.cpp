#include "console/printer.h"

#include <stdio_ext.h>

#include <cerrno>
#include <string>

#include "console/file_streams.h"

namespace console {

IoResult open_printer(std::string_view device_name, std::FILE*& device) {
  device = nullptr;
  if (device_name.empty()) return IoResult::failure(IoCall::open, "", ENOENT);
  IoResult opened = open_file(std::string(device_name), "w", device);
  // One program writes a report at a time, in small pieces: the stream
  // is not locked for each of them.
  if (device) ::__fsetlocking(device, FSETLOCKING_BYCALLER);
  return opened;
}

}  // namespace console
