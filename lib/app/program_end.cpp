#include "app/program_end.h"

namespace app {
namespace {

// The first end requested while the program runs.
ProgramEnd requested;

}  // namespace

void request_end(ProgramEnd end) {
  if (!requested.ends()) requested = end;
}

ProgramEnd requested_end() { return requested; }

}  // namespace app
