#include "app/unfinished_change.h"

#include <optional>
#include <string>

#include "app/company_change.h"
#include "app/failed_call.h"
#include "app/named_message.h"
#include "app/program_profile.h"
#include "app/shared_lines.h"
#include "console/record_file.h"
#include "records/company_files.h"
#include "records/journal_record.h"
#include "records/record_file.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace app {
namespace {

struct Found {
  console::ChangeRecovery recovery;
  std::string prefix, number;
  std::string path;  // the change file
  bool told = true;
};

Found& found() {
  static Found f;
  return f;
}

// Whether the company's journal is marked for the rebuild.
bool journal_marked(std::string_view prefix, std::string_view number) {
  const auto path = records::journal_file_path(prefix, number);
  console::RecordFile journal;
  records::JournalFileHeader header{};
  if (!path || !journal.open(*path, "rb") || !records::read_record(journal, header, 0)) return false;
  return header.archive_state != records::ArchiveState::normal;
}

// The change file's name as a message names a file: without its
// directory, and with the drive where the drive is missing.
std::string untrusted_name(std::string_view prefix, std::string_view number) {
  const auto path = change_file_of(prefix, number);
  return path ? std::string(console::file_name_of(*path)) : records::change_file_name(prefix, number);
}

// Puts back the change of company `number` on drive `prefix` that did not
// finish, acting only on that company's files; the outcome stays noted in
// the change file until it has been told.
Found recover(std::string_view prefix, std::string_view number) {
  Found f;
  f.prefix = std::string(prefix);
  f.number = std::string(number);
  const auto path = change_file_of(prefix, number);
  if (!path) return f;
  f.path = *path;
  const console::ChangeScope scope(records::company_change_paths(prefix, number));
  f.recovery = console::recover_change(*path, scope, console::RecoveryDirection::as_planned,
                                       console::AfterRecovery::note);
  f.told = f.recovery.outcome == console::ChangeRecovery::Outcome::none;
  return f;
}

// Shows the line of what was found; the note of an outcome goes once the
// line was shown. False for a change that was refused or not put back:
// its files are not in a state to work on.
bool tell(Found& f) {
  using Outcome = console::ChangeRecovery::Outcome;
  if (f.told) return true;
  f.told = true;
  const std::string text = unfinished_change_message(f.recovery, f.prefix, f.number);
  if (!text.empty()) ui::show_message(text.c_str());
  const Outcome outcome = f.recovery.outcome;
  if (outcome == Outcome::not_put_back || outcome == Outcome::refused) return false;
  // Told: should the note stay all the same, the next start tells it again.
  static_cast<void>(console::forget_change(f.path));
  return true;
}

}  // namespace

void put_back_unfinished_change(std::string_view prefix, std::string_view number) {
  found() = recover(prefix, number);
}

bool unfinished_change_to_tell() { return !found().told; }

bool put_back_other_company_change(std::string_view prefix, std::string_view number) {
  Found other = recover(prefix, number);
  return tell(other);
}

std::string unfinished_change_message(const console::ChangeRecovery& recovery, std::string_view prefix,
                                      std::string_view number) {
  using Outcome = console::ChangeRecovery::Outcome;
  const ProfileLines& lines = profile_lines();
  if (recovery.outcome == Outcome::none || lines.shared_block < 0) return "";
  if (recovery.outcome == Outcome::refused)
    return message_naming(lines.untrusted_change, untrusted_name(prefix, number));
  if (recovery.outcome == Outcome::not_put_back)
    return failed_call_text(change_not_put_back_line(), recovery.failure);
  SharedLine outcome = recovery.outcome == Outcome::finished ? change_completed : change_put_back;
  if (made_good_by_rebuild(recovery.kind) && journal_marked(prefix, number)) outcome = change_rebuild_needed;
  const bool known = recovery.kind >= 1 && recovery.kind <= kChangeKinds;
  return message_naming(lines.shared_line(outcome),
                        known ? ui::message(lines.shared_line(first_change_kind + recovery.kind - 1)) : "");
}

int change_not_put_back_line() { return profile_lines().shared_line(change_not_put_back); }

ProgramEnd tell_unfinished_change() {
  if (!tell(found())) return ProgramEnd::with_status(-1);
  return {};
}

}  // namespace app
