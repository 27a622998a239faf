// A message of the program's text file that names a file: the line, a
// blank and the file's name ("Printout not written: lpt1"), on the bottom
// row like every message.
#pragma once
#include <string>
#include <string_view>

namespace app {

// Message line `line` followed by a blank and `name` (the line alone when
// the name is empty).
std::string message_naming(int line, std::string_view name);

void show_message_naming(int line, std::string_view name);

}  // namespace app
