// The state of the running closing program: the current company's accounts
// file with its header, kept open from start-up to item 0 (closed and
// opened again by a closing), the one account record and the one journal
// record the program works through. The account index is
// app::account_index (cell j = record j, numbers only).
#pragma once

#include "app/startup.h"
#include "console/io_result.h"
#include "records/account_record.h"
#include "records/journal_record.h"

namespace darvik {

struct DarvikProgram {
  app::ProgramFiles files;
  records::AccountRecord account{};
  records::JournalRecord entry{};
};

DarvikProgram& program();

// The entry point: start-up, then the menu until item 0; the program's
// exit status.
[[nodiscard]] int closing_main(int argc, char** argv);

// Reads the current company's record and accounts file again, rebuilds the
// index and shows the count (after a closing). A missing accounts file
// ends the program as at start: the end is returned for the main loop.
app::ProgramEnd reload_company();

// A read of the current accounts file that failed: the program's
// read-failure line with the file's name and the reason. What was being worked out from
// the accounts stops there.
void show_accounts_read_failure(const console::IoResult& failure);

}  // namespace darvik
