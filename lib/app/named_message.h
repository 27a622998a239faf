// A message of the program's text file that names a file: the line, a
// blank and the file's name ("Printout not written: lpt1"), on the bottom
// row like every message.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Message line `line` followed by a blank and `name` (the line alone when
// the name is empty).
std::string message_naming(int line, std::string_view name);

void show_message_naming(int line, std::string_view name);

// Message line `line` followed by the names, as many as fit the message
// row each time: one message when all fit, else one more for each row's
// worth (a name that fits no row on its own is cut at its edge, as any
// message). Nothing for no names.
std::vector<std::string> messages_naming(int line, const std::vector<std::string>& names);

}  // namespace app
