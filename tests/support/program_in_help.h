// A program of the suite kept running while a test starts others: its key
// script opens the help (<Ctrl-End>), and the help viewer put into its data
// directory ("readme", which the command interpreter finds there first)
// waits until the test lets it go. Until then the program holds what it
// holds, as one left open in another window would; afterwards it goes on
// with the rest of its script.
#pragma once
#include <string>

#include "support/program_run.h"

namespace test_support {

class ProgramInHelp {
 public:
  // Puts the waiting help viewer into run.directory, starts the program and
  // returns once its help is open (throws when it does not open in time).
  explicit ProgramInHelp(const ProgramRun& run);
  ~ProgramInHelp();
  ProgramInHelp(const ProgramInHelp&) = delete;
  ProgramInHelp& operator=(const ProgramInHelp&) = delete;

  // What the help viewer found: its environment ("NAME=value" lines) and
  // the files open in it (one "fd -> path" line each).
  std::string help_environment() const;
  std::string help_open_files() const;

  // Lets the help end and waits for the program to end.
  ProgramResult finish();

 private:
  std::string directory_;
  RunningProgram program_;
  bool finished_ = false;
};

}  // namespace test_support
