#include "app/read_failure.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/failed_call.h"
#include "app/printout.h"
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

// Blanks the prompt's 40 columns of the bottom row in the attribute the
// message leaves its own half in, whatever window the run left.
void clear_prompt() {
  constexpr int kPromptColumns = 40;
  constexpr std::uint8_t kBlankAttribute = 0x02;
  const std::vector<console::Cell> blanks(kPromptColumns, console::Cell{' ', kBlankAttribute});
  console::put_cells(1, 25, blanks.data(), kPromptColumns);
}

}  // namespace

void show_read_failure(const console::IoResult& failure) {
  // The run has stopped: the prompt on the bottom row's left half asks for
  // nothing any more, so it goes before the message is shown beside it.
  clear_prompt();
  show_failed_call(startup_profile().read_failed_line, failure);
}

console::IoResult end_output_incomplete(std::FILE*& output, const console::IoResult& failure) {
  if (!output) return {};
  const std::string text = line_with_file(startup_profile().incomplete_line, failure);
  std::fprintf(output, "\n%s\n", text.c_str());
  // The close tells of every write to the stream, this line's included.
  return console::close_file(output);
}

void stop_report_on_read_failure(const console::IoResult& failure) {
  console::reset_window();
  const console::IoResult ended = end_open_printout_incomplete(failure);
  show_read_failure(failure);
  if (!ended) show_printout_failure(ended);
}

}  // namespace app
