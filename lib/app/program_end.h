// How a program ends other than through item 0 of its main loop: a start-up
// step that fails, or work after which the program cannot go on (a file
// found damaged, the year closed). Library code never ends the process: it
// returns one of these, and the program passes it back to its main, which
// returns the status. A status of -1 ends the process with 255.
#pragma once

namespace app {

class [[nodiscard]] ProgramEnd {
 public:
  // The program goes on.
  ProgramEnd() = default;
  // The program ends with this status.
  static ProgramEnd with_status(int status) {
    ProgramEnd end;
    end.ends_ = true;
    end.status_ = status;
    return end;
  }

  bool ends() const { return ends_; }
  int status() const { return status_; }

 private:
  bool ends_ = false;
  int status_ = 0;
};

// For work deep inside the main loop that finds the program cannot go on:
// the end is noted, the work returns as it would after a failure, and the
// main loop ends the program with it before the next choice.
void request_end(ProgramEnd end);
// The end noted, or one that goes on.
ProgramEnd requested_end();

}  // namespace app
