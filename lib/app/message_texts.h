// Loading a program's text file into its message table.
#pragma once
#include <string>

#include "console/io_result.h"
#include "ui/message_table.h"

namespace app {

// Reads the text file at path into table, line n into slot n, at most 260
// lines, each read through a buffer of buffer_size bytes as the program has
// always done: a line longer than buffer_size - 2 characters is read in
// pieces that take line numbers of their own, and a slot keeps at most 31
// characters; table.count tells how many lines were read. A failure when
// the file cannot be opened or read.
console::IoResult load_message_table(const std::string& path, int buffer_size, ui::MessageTable& table);

}  // namespace app
