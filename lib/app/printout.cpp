#include "app/printout.h"

#include "app/failed_call.h"
#include "app/program_profiles.h"
#include "console/file_streams.h"
#include "console/io_result.h"
#include "console/printer.h"
#include "records/company_record.h"
#include "ui/globals.h"

namespace app {

bool open_printout(std::FILE*& device) {
  const console::IoResult opened = console::open_printer(records::active_printer_device(ui::company_record), device);
  if (opened) return true;
  if (const int line = startup_profile().printer_open_failed_line; line >= 0) show_failed_call(line, opened);
  return false;
}

bool close_printout(std::FILE*& device) {
  const console::IoResult closed = console::close_file(device);
  if (!closed) show_printout_failure(closed);
  return closed.ok();
}

void show_printout_failure(const console::IoResult& failure) {
  show_failed_call(startup_profile().printout_failed_line, failure);
}

}  // namespace app
