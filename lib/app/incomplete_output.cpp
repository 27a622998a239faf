#include "app/incomplete_output.h"

#include <string>

#include "app/named_message.h"
#include "app/program_profile.h"
#include "console/file_streams.h"

namespace app {

console::IoResult end_output_incomplete(std::FILE*& output, const console::IoResult& failure) {
  if (!output) return {};
  const std::string text = message_naming(profile_lines().incomplete, failure.file());
  std::fprintf(output, "\n%s\n", text.c_str());
  // The close tells of every write to the stream, this line's included.
  return console::close_file(output);
}

}  // namespace app
