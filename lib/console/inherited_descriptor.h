// A descriptor that a program hands on to the programs it starts: it stays
// open across the start (no close-on-exec), and an environment variable
// names it as "fd:device:inode" (with what the variable adds after it), so
// that a variable left over from elsewhere, or a number that has come to
// mean another file, is never taken for the one that was handed on.
#pragma once
#include <string>
#include <string_view>

namespace console {

// "fd:device:inode" of the open descriptor; empty when it is not open.
[[nodiscard]] std::string descriptor_tag(int fd);

// The descriptor that the environment variable names, when the variable
// reads its tag followed by `suffix` and the descriptor is open on the file
// at `path` (the same device and inode); -1 otherwise.
[[nodiscard]] int inherited_descriptor(const char* variable, const std::string& path, std::string_view suffix = {});

}  // namespace console
