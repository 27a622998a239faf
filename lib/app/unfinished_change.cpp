#include "app/unfinished_change.h"

#include <optional>
#include <string>

#include "app/company_change.h"
#include "app/failed_call.h"
#include "app/named_message.h"
#include "app/program_profiles.h"
#include "console/record_file.h"
#include "records/company_files.h"
#include "records/journal_record.h"
#include "records/record_file.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace app {
namespace {

// Offsets from the program's first line about unfinished changes.
enum ChangeLine : int {
  put_back_line = 0,
  completed_line = 1,
  rebuild_needed_line = 2,
  not_put_back_line = 3,
  first_kind_line = 4,  // the kinds' names, in the order of ChangeKind
};

struct Found {
  console::ChangeRecovery recovery;
  std::string prefix, number;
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

}  // namespace

void put_back_unfinished_change(std::string_view prefix, std::string_view number) {
  Found& f = found();
  f = Found{};
  f.prefix = std::string(prefix);
  f.number = std::string(number);
  const auto path = change_file_of(prefix, number);
  if (!path) return;
  f.recovery = console::recover_change(*path);
  f.told = f.recovery.outcome == console::ChangeRecovery::Outcome::none;
}

std::string unfinished_change_message(const console::ChangeRecovery& recovery, std::string_view prefix,
                                      std::string_view number) {
  using Outcome = console::ChangeRecovery::Outcome;
  const int first = startup_profile().unfinished_change_line;
  if (recovery.outcome == Outcome::none || first < 0) return "";
  if (recovery.outcome == Outcome::not_put_back)
    return failed_call_text(first + not_put_back_line, recovery.failure);
  int outcome = recovery.outcome == Outcome::finished ? completed_line : put_back_line;
  if (made_good_by_rebuild(recovery.kind) && journal_marked(prefix, number)) outcome = rebuild_needed_line;
  const bool known = recovery.kind >= 1 && recovery.kind <= kChangeKinds;
  return message_naming(first + outcome, known ? ui::message(first + first_kind_line + recovery.kind - 1) : "");
}

void show_change_not_put_back(const console::IoResult& failure) {
  const int first = startup_profile().unfinished_change_line;
  if (first >= 0) show_failed_call(first + not_put_back_line, failure);
}

ProgramEnd tell_unfinished_change() {
  Found& f = found();
  if (f.told) return {};
  f.told = true;
  const std::string text = unfinished_change_message(f.recovery, f.prefix, f.number);
  if (!text.empty()) ui::show_message(text.c_str());
  if (f.recovery.outcome == console::ChangeRecovery::Outcome::not_put_back) return ProgramEnd::with_status(-1);
  return {};
}

}  // namespace app
