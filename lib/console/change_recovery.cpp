#include "console/change_recovery.h"

#include <algorithm>
#include <filesystem>

#include "console/change_acting.h"
#include "console/change_file.h"
#include "console/change_judging.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_lookup.h"
#include "console/record_file.h"

namespace console {
namespace {

using Outcome = ChangeRecovery::Outcome;

ChangeRecovery ended(Outcome outcome, IoResult failure = {}, int kind = 0) {
  ChangeRecovery result;
  result.outcome = outcome;
  result.failure = std::move(failure);
  result.kind = kind;
  return result;
}

// Every path the plan names one of the scope's, and no link.
bool within(const ChangePlan& plan, const ChangeScope& scope) {
  const auto allowed = [&scope](const std::string& path) { return scope.allows(path) && change_may_use(path); };
  for (const ChangePlan::File& f : plan.files)
    if (!allowed(f.path)) return false;
  for (const ChangePlan::Replacement& r : plan.replacements)
    if (!allowed(r.target) || !allowed(r.working) || !allowed(r.aside)) return false;
  return true;
}

// The directory as the disk resolves it and the name as spelt; "" when the
// directory is not there.
std::string scope_name(const std::string& path) {
  const std::string name(file_name_of(path));
  if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos) return "";
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::canonical(directory_of(path), error);
  if (error) return "";
  return directory.string() + "/" + name;
}

IoResult remove_change_file(const std::string& path) {
  if (IoResult removed = remove_as_spelt(path); !removed) return removed;
  return sync_directory_of(path);
}

// The outcome noted where the change's own sealed parts end (anything
// after them cut away first) and sealed in turn: the outcome synced
// before its seal, as every part is, so that a torn seal leaves it
// counting for nothing rather than damaged.
IoResult note_outcome(const std::string& path, const ChangeContents& contents, Outcome outcome) {
  RecordFile change;
  if (IoResult opened = change.open_as_spelt(path, "rb+"); !opened) return opened;
  const NotedOutcome noted = outcome == Outcome::undone ? NotedOutcome::put_back : NotedOutcome::finished;
  const std::vector<unsigned char> part = small_part(ChangePart::outcome, {static_cast<unsigned char>(noted)},
                                                     {contents.nonce, static_cast<std::uint64_t>(contents.note_at)});
  const std::vector<unsigned char> seal =
      seal_pair(contents.parts_before_note + 1,
                {contents.nonce, static_cast<std::uint64_t>(contents.note_at) + part.size()});
  IoResult done;
  if (contents.size > contents.note_at) done = change.truncate(contents.note_at);
  if (done) done = change.write_at(contents.note_at, part.data(), part.size());
  if (done) done = change.sync();
  if (done) done = change.write_at(contents.note_at + static_cast<long>(part.size()), seal.data(), seal.size());
  if (done) done = change.sync();
  return first_failure(done, change.close());
}

// What comes after the files are back: the change file removed at once,
// or kept with its outcome noted until the line that tells it has been
// shown. Should the note fail, the file goes as it always could.
IoResult after_recovery(const std::string& path, const ChangeContents& contents, Outcome outcome,
                        AfterRecovery after) {
  if (after == AfterRecovery::note &&
      (contents.noted != NotedOutcome::none || note_outcome(path, contents, outcome).ok()))
    return {};
  return remove_change_file(path);
}

// A trusted change file: its files put back or the change finished (not
// again when an outcome that counts says it was), then what comes after.
ChangeRecovery recover_trusted(const std::string& path, ChangeBytes& bytes, const ChangeContents& contents,
                               const ChangeScope& scope, RecoveryDirection direction, AfterRecovery after) {
  const int kind = contents.plan.kind;
  Outcome outcome = contents.noted == NotedOutcome::finished ? Outcome::finished : Outcome::undone;
  if (contents.noted == NotedOutcome::none) {
    if (!within(contents.plan, scope)) return ended(Outcome::refused, {}, kind);
    const bool finishing = direction == RecoveryDirection::as_planned && contents.finishes();
    outcome = finishing ? Outcome::finished : Outcome::undone;
    if (IoResult done = finishing ? finish(contents) : put_back(bytes, contents); !done)
      return ended(Outcome::not_put_back, done, kind);
  }
  if (IoResult done = after_recovery(path, contents, outcome, after); !done)
    return ended(Outcome::not_put_back, done, kind);
  return ended(outcome, {}, kind);
}

}  // namespace

ChangeScope::ChangeScope(const std::vector<std::string>& paths) {
  for (const std::string& p : paths)
    if (std::string name = scope_name(p); !name.empty()) names_.push_back(std::move(name));
}

bool ChangeScope::allows(const std::string& path) const {
  const std::string name = scope_name(path);
  return !name.empty() && std::find(names_.begin(), names_.end(), name) != names_.end();
}

ChangeScope scope_of(const ChangePlan& plan) {
  std::vector<std::string> paths;
  for (const ChangePlan::File& f : plan.files) paths.push_back(f.path);
  for (const ChangePlan::Replacement& r : plan.replacements) paths.insert(paths.end(), {r.target, r.working, r.aside});
  return ChangeScope(paths);
}

IoResult forget_change(const std::string& path) {
  const std::string there = resolve_path(path);
  if (what_name_holds(there) != NameHolds::file) return {};
  return remove_change_file(there);
}

ChangeRecovery recover_change(const std::string& path, const ChangeScope& scope, RecoveryDirection direction,
                              AfterRecovery after) {
  const std::string there = resolve_path(path);
  // A link at the change file's name is no change file of the suite's,
  // and nothing is done through it; a directory there is no change file.
  if (!change_may_use(there)) return ended(Outcome::refused);
  if (what_name_holds(there) != NameHolds::file) return ended(Outcome::none);
  RecordFile change;
  if (IoResult opened = change.open_as_spelt(there, "rb"); !opened) return ended(Outcome::not_put_back, opened);
  ChangeFileBytes bytes(change);
  const Judgement judged = judge_change(bytes);
  if (!bytes.failure()) return ended(Outcome::not_put_back, bytes.failure());
  switch (judged.verdict) {
    case Verdict::trusted:
      break;
    case Verdict::nothing_relied_on: {
      // Nothing was written under a plan that no seal covers. Read only:
      // its close changes nothing.
      static_cast<void>(change.close());
      IoResult removed = remove_change_file(there);
      return removed ? ended(Outcome::none) : ended(Outcome::not_put_back, removed);
    }
    case Verdict::unreadable:
      return ended(Outcome::not_put_back, bytes.failure());
    case Verdict::damaged:
    case Verdict::not_a_change_file:
      return ended(Outcome::refused);
  }
  const ChangeRecovery result = recover_trusted(there, bytes, judged.contents, scope, direction, after);
  static_cast<void>(change.close());  // only read
  return result;
}

}  // namespace console
