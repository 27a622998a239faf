// The state of the running closing program: the current company's accounts
// file with its header, kept open from start-up to item 0 (closed and
// opened again by a closing), the one account record and the one journal
// record the program works through. The account index is
// app::account_index (cell j = record j, numbers only).
#pragma once

#include "app/startup.h"
#include "records/account_record.h"
#include "records/journal_record.h"

namespace darvik {

struct DarvikProgram {
  app::ProgramFiles files;
  records::AccountRecord account{};
  records::JournalRecord entry{};
};

DarvikProgram& program();

// The entry point: start-up, then the menu until item 0.
[[noreturn]] void closing_main(int argc, char** argv);

// Reads the current company's record and accounts file again, rebuilds the
// index and shows the count (after a closing). A missing accounts file
// ends the program as at start.
void reload_company();

}  // namespace darvik
