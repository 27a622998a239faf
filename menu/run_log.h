// The run log "CRON.TAB" in the data directory: one line for every menu
// shown, item chosen and menu left, and the check that reads it back and
// reports a menu or a program that was never left properly.
#pragma once

namespace taviro {

// The first field of a run log line.
enum class RunLogFlag : char {
  begin = 'B',  // the first menu after a login
  start = 'S',  // an item chosen (its number in the item field)
  end = 'E',    // the menu shown again after an item ran
  quit = 'Q',   // the menu left: end of program or change of company
};

// Appends "flag;dd-mm-yyyy;hh:mm:ss;drive;company;language;item;user".
// The log is only ever appended to; when it cannot be, a message says so
// and the menu goes on.
void append_run_log(int item, RunLogFlag flag);

// Reads the log from its first line and shows an error window for every
// menu entered twice without leaving (B at depth 2) and every program
// that never came back (S at depth 3). Changes nothing.
void check_run_log();

}  // namespace taviro
