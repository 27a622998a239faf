// Starting other programs and commands, and waiting for them. The terminal
// is handed to the child while it runs and taken back afterwards. The file
// failures asked of this program (TAVIRO_FAIL_IO) are not passed on to the
// programs and commands it starts.
#pragma once
#include <string>
#include <vector>

namespace console {

constexpr int kStartFailed = -1;

// Starts the program file `file` from the current directory (no shell, no
// search path) with the argument list `arguments` (argument 0 included) and
// waits. The child's exit status, or kStartFailed when it could not start.
[[nodiscard]] int run_program(const std::string& file, const std::vector<std::string>& arguments);

// Runs a command line through /bin/sh -c and waits, as the old command
// interpreter did: commands are looked up in the current directory (the
// data directory) first. With a directory given, the command runs there,
// and the drive letters of its environment (TAVIRO_DRIVE_X) still stand
// for the directories they stand for here. The exit status, or
// kStartFailed (also when the directory cannot be entered).
[[nodiscard]] int run_command(const std::string& command_line, const std::string& directory = {});

}  // namespace console
