#include "app/printout.h"

#include "app/named_message.h"
#include "app/program_profiles.h"
#include "console/file_streams.h"
#include "console/io_result.h"

namespace app {

bool close_printout(std::FILE*& device) {
  const console::IoResult closed = console::close_file(device);
  if (!closed) show_printout_failure(closed);
  return closed.ok();
}

void show_printout_failure(const console::IoResult& failure) {
  show_message_naming(startup_profile().printout_failed_line, failure.file());
}

}  // namespace app
