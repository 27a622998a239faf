// Finding a change that did not finish (guarded_change.h) and putting its
// files back as they were before it, or finishing it where it was decided:
// what the start-up of every program does before anything reads the
// company's files, and what a change that fails does to undo itself.
#pragma once
#include <string>

#include "console/io_result.h"

namespace console {

struct ChangeRecovery {
  enum class Outcome {
    none,          // no change file, or one whose plan never reached the disk whole
    undone,        // every file as it was before the change
    finished,      // the change's renames done, its working and aside files gone
    not_put_back,  // a call failed: the change file stays for the next start
  };
  Outcome outcome = Outcome::none;
  int kind = 0;          // the change's kind, as its plan says
  IoResult failure;      // for not_put_back: the call that failed
};

enum class RecoveryDirection { as_planned, undo };

// Reads the change file at `path` and puts its files back (or finishes the
// change, where it was decided and the direction allows it), then removes
// the change file. The file's parts are read in order up to the first that
// is not whole; each region goes back in the reverse order of its keeping,
// in pieces of at most 256 KiB.
ChangeRecovery recover_change(const std::string& path, RecoveryDirection direction = RecoveryDirection::as_planned);

}  // namespace console
