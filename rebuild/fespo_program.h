// The state of the running maintenance program: its data files with their
// headers, kept open from start-up to item 0, and the next free entry
// number. The account index is app::account_index (slot j = record j).
#pragma once

#include "app/startup.h"

namespace fespo {

struct FespoProgram {
  app::ProgramFiles files;
  int next_entry_number = 1;  // last_index + 1; the rebuild sets it
};

FespoProgram& program();

// The entry point: start-up, then the menu until item 0.
[[noreturn]] void rebuild_main(int argc, char** argv);

}  // namespace fespo
