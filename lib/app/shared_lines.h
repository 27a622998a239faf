// The message lines that every program's text file holds word for word.
// Their words have one source, data/sources/SHARED.ENG, whose slots are
// the values below; tools/write_shared_lines copies them into every
// program's text file, and a test fails while a text file differs.
//
// The first kSharedBlockLines of them are one block in every text file, at
// the line its program's profile gives (ProfileLines::shared_block):
// the company hold, what became of a change that did not finish, the name
// of each kind of change (in the order of ChangeKind) and the reasons a
// file call failed (in the order of FailureReason). The lines after the
// block stand at a line of their own in each program, given by the
// program's ProfileLines field of the same name (app/profile_lines.h).
#pragma once

#include "app/company_change.h"
#include "app/failed_call.h"

namespace app {

enum SharedLine : int {
  // The block.
  company_held = 0,         // another program holds the company: its number after it
  company_hold_failed = 1,  // the lock file could not be opened or locked: its name after it
  change_put_back = 2,      // "Not finished, put back:" and the kind of change
  change_completed = 3,
  change_rebuild_needed = 4,
  change_not_put_back = 5,  // its file and reason after it
  first_change_kind = 6,    // the kinds' names, ChangeKind 1 first
  first_failure_reason = first_change_kind + kChangeKinds,
  kSharedBlockLines = first_failure_reason + kFailureReasons,

  // Lines of their own place, at the profile's line of the same meaning
  // (ProfileLines::untrusted_change and so on) in each program that has it.
  untrusted_change = kSharedBlockLines,  // "Cannot be trusted, kept:"
  company_unreadable,
  chart_too_large,
  accounts_missing,
  journal_missing,
  journal_header_unreadable,
  vat_table_missing,
  accounts_damaged,
  journal_damaged,
  report_incomplete,
  printout_not_written,
  kSharedLines,
};

}  // namespace app
