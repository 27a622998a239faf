#include "app/read_failure.h"

#include <string>

#include "app/program_profiles.h"
#include "console/file_streams.h"
#include "console/screen.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace app {
namespace {

// The line of the program's text file, the file's name after it.
std::string line_with_file(int line, const console::IoResult& failure) {
  std::string text = line >= 0 ? ui::message(line) : "";
  if (!failure.file().empty()) text += " " + std::string(failure.file());
  return text;
}

}  // namespace

void show_read_failure(const console::IoResult& failure) {
  ui::show_message(line_with_file(startup_profile().read_failed_line, failure).c_str());
}

void end_output_incomplete(std::FILE*& output, const console::IoResult& failure) {
  if (!output) return;
  const std::string text = line_with_file(startup_profile().incomplete_line, failure);
  std::fprintf(output, "\n%s\n", text.c_str());
  // The output is known to be incomplete already; a failure to close it
  // adds nothing the message does not say.
  static_cast<void>(console::close_file(output));
}

void stop_report_on_read_failure(const console::IoResult& failure) {
  console::reset_window();
  end_output_incomplete(ui::report_file, failure);
  show_read_failure(failure);
}

}  // namespace app
