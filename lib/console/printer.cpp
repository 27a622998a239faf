#include "console/printer.h"

#include <string>

#include "console/files.h"

namespace console {

std::FILE* open_printer(std::string_view device_name) {
  if (device_name.empty()) return nullptr;
  return open_file(std::string(device_name), "w");
}

}  // namespace console
