// Finding a change that did not finish (guarded_change.h) and putting its
// files back as they were before it, or finishing it where it was decided:
// what the start-up of every program does before anything reads the
// company's files, and what a change that fails does to undo itself. What
// the recovery trusts, refuses and finishes is described with the file's
// layout (change_file.h). It goes in three steps, each in a file of its
// own: judging the change file's bytes (change_judging.h), acting on the
// company's files (change_acting.h), and what comes after, here: the
// outcome noted or the change file removed.
#pragma once
#include <string>
#include <vector>

#include "console/io_result.h"

namespace console {

struct ChangePlan;

// The files a change file may name: a path of its plan is taken only when
// it names one of these, in the same directory (the directories compared
// as the disk resolves them, the names byte for byte: a name spelt
// otherwise may be another file).
class ChangeScope {
 public:
  ChangeScope() = default;
  explicit ChangeScope(const std::vector<std::string>& paths);
  [[nodiscard]] bool allows(const std::string& path) const;

 private:
  std::vector<std::string> names_;  // directory as resolved + '/' + name as spelt
};

// The scope of a plan's own paths (a change undoing itself).
[[nodiscard]] ChangeScope scope_of(const ChangePlan& plan);

struct ChangeRecovery {
  enum class Outcome {
    none,          // no change file, or one whose plan never reached the disk whole
    undone,        // every file as it was before the change
    finished,      // the change's renames done, its working and aside files gone
    not_put_back,  // a call failed: the change file stays for the next start
    refused,       // a file that cannot be trusted: nothing touched, the file stays
  };
  Outcome outcome = Outcome::none;
  int kind = 0;          // the change's kind, as its plan says
  IoResult failure;      // for not_put_back: the call that failed
};

enum class RecoveryDirection { as_planned, undo };

// What becomes of a change file once its files are back: removed at once,
// or kept with the outcome noted until the line that tells it has been
// shown (forget_change), so that a second stop loses no line.
enum class AfterRecovery { remove, note };

// Reads the change file at `path` and, when it can be trusted, puts its
// files back (or finishes the change, where it was decided and the
// direction allows it), then removes the change file or notes the
// outcome in it. A change file whose outcome is noted already is told
// again and nothing else is done.
ChangeRecovery recover_change(const std::string& path, const ChangeScope& scope,
                              RecoveryDirection direction = RecoveryDirection::as_planned,
                              AfterRecovery after = AfterRecovery::remove);

// Removes a change file whose outcome was told, its directory synced.
IoResult forget_change(const std::string& path);

}  // namespace console
