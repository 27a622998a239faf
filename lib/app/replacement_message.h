// What a program says when a file it replaced through a temporary
// (console::replace_file) took the file's name but its directory could not
// be put on the disk: the file is written, and a power cut may still bring
// the old one back.
#pragma once
#include <string_view>

namespace app {

// The program's line for that outcome, the file's name after it, on the
// bottom row (bell and pause as every message).
void show_replaced_not_on_disk(int line, std::string_view file);

}  // namespace app
