// The start-up step that every program shares (and the menu program's
// login): a change of the company's files that did not finish (its change
// file is there, see company_change.h) is put back, or finished where it
// was decided, before anything reads the company's files; once the
// program's texts are loaded, one line says what was found and done.
//
// The programs a program starts work on its company: while the parent runs
// normally no change of it is open when a child starts; should a child
// find one all the same, it puts it back in place like any other program
// (never renaming over a file its parent holds open).
#pragma once
#include <string_view>

#include "app/program_end.h"
#include "console/change_recovery.h"

namespace app {

// Puts back (or finishes) a change of company `number` on drive `prefix`
// that did not finish; remembered for tell_unfinished_change.
void put_back_unfinished_change(std::string_view prefix, std::string_view number);

// The line for what put_back_unfinished_change found, or "" when it found
// nothing: the outcome's line of the running program's text file and the
// change's name; for a change file that cannot be trusted, its line and
// the change file's name. For a change the rebuild makes good: "rebuild needed"
// while the journal is marked, else "put back".
[[nodiscard]] std::string unfinished_change_message(const console::ChangeRecovery& found, std::string_view prefix,
                                                    std::string_view number);

// True while what put_back_unfinished_change found is still to be said.
[[nodiscard]] bool unfinished_change_to_tell();

// A second company the program reads or writes, held already: its change
// that did not finish put back (or finished) first, acting only on that
// company's files, and said with the program's lines. False, after the
// line, when it was refused or could not be put back: nothing of that
// company is to be read.
[[nodiscard]] bool put_back_other_company_change(std::string_view prefix, std::string_view number);

// The line of a change that failed at work and whose undo failed too ("Not
// put back, file:", said with the file and the reason through
// app/failed_call.h); -1 where the program has none.
[[nodiscard]] int change_not_put_back_line();

// Says, once, what the start-up found (nothing when it found nothing),
// then lets the change file that kept it go. A change that could not be
// put back, or a change file that cannot be trusted, ends the program (-1)
// after the line naming the file: its files are not in a state to work on.
ProgramEnd tell_unfinished_change();

}  // namespace app
