// How a program ends other than through item 0 of its main loop: a start-up
// step that fails, or work after which the program cannot go on (a file
// found damaged, the year closed). Library code never ends the process: it
// returns one of these, and the program passes it back to its main (a menu
// item returns it to the main loop, which ends with it), which returns the
// status. A status of -1 ends the process with 255.
#pragma once

namespace app {

// The status of a program refused at its start: a file of its start that
// cannot be opened or read, a company another program holds or that
// cannot be held, a change of its files that could not be put back, a
// chart larger than the index. A script that starts a program tells such
// a refusal from a run, which ends with 0.
inline constexpr int kRefusedAtStart = -1;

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

  // The program ends refused at its start (kRefusedAtStart).
  static ProgramEnd refused() { return with_status(kRefusedAtStart); }

  bool ends() const { return ends_; }
  int status() const { return status_; }

 private:
  bool ends_ = false;
  int status_ = 0;
};

}  // namespace app
