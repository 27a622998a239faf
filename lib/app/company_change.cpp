#include "app/company_change.h"

#include <cerrno>
#include <utility>

#include "app/failed_call.h"
#include "app/program_profile.h"
#include "console/screen.h"
#include "records/company_files.h"
#include "ui/globals.h"

namespace app {

bool made_good_by_rebuild(int kind) {
  return kind == static_cast<int>(ChangeKind::rebuild) || kind == static_cast<int>(ChangeKind::journal_sort) ||
         kind == static_cast<int>(ChangeKind::account_replacement);
}

std::optional<std::string> change_file_of(std::string_view prefix, std::string_view number) {
  return records::change_file_path(prefix, number);
}

ChangeCompany running_company() { return {program_data_prefix(), ui::company_number.data()}; }

namespace {

// The commit that removed the change file but could not put its removal
// on the disk: said on the whole screen's bottom row, whatever window the
// work writes in, which is then as it was.
void show_change_not_on_disk(const console::IoResult& failure) {
  const int line = profile_lines().written_not_on_disk;
  if (line < 0) return;
  const console::ConsoleInfo before = console::console_info();
  console::reset_window();
  show_failed_call(line, failure, FailureKind::replaced_not_on_disk);
  console::set_window(before.window_left, before.window_top, before.window_right, before.window_bottom);
  console::go_to(before.cursor_x, before.cursor_y);
  console::set_attribute(before.attribute);
}

}  // namespace

CompanyChange::CompanyChange(ChangeKind kind, std::initializer_list<Guarded> files)
    : kind_(kind), company_(running_company()) {
  for (const Guarded& g : files) change_.guard(*g.file, g.keep_ahead);
  static_cast<void>(begin());  // noted: begun() and failure() tell
}

CompanyChange::CompanyChange(ChangeKind kind, ChangeCompany company) : kind_(kind), company_(std::move(company)) {}

void CompanyChange::guard(console::RecordFile& file, long keep_ahead) { change_.guard(file, keep_ahead); }

void CompanyChange::creates(const std::string& path) { change_.creates(path); }

void CompanyChange::replaces(const std::string& target, const std::string& working, const std::string& aside) {
  change_.replaces(target, working, aside);
}

console::IoResult CompanyChange::begin() {
  const auto path = change_file_of(company_.prefix, company_.number);
  failure_ = path ? change_.begin(*path, static_cast<int>(kind_))
                  : console::IoResult::failure(console::IoCall::open,
                                               records::change_file_name(company_.prefix, company_.number), ENOENT);
  begun_ = failure_.ok();
  return failure_;
}

console::IoResult CompanyChange::step(console::IoResult result) {
  if (!result && failure_) failure_ = result;
  return result;
}

console::IoResult CompanyChange::keep_records(console::RecordFile& file, long first, long last, int size) {
  if (last < first) return {};
  return step(change_.keep(file, first * size, (last - first + 1) * size));
}

console::IoResult CompanyChange::decide() { return step(change_.decide()); }

bool CompanyChange::commit() {
  if (!change_.active()) return false;
  // Whatever the commit comes to, it is the change's end: undo() from now
  // on only tells how the commit's own undo went.
  undo_done_ = true;
  const console::IoResult committed = change_.commit();
  if (committed) return true;
  if (!change_.active()) {
    // The change file is gone: the change is done, not yet safe on disk.
    show_change_not_on_disk(committed);
    return true;
  }
  failure_ = committed;
  if (!change_.decided()) undone_ = change_.undo();
  return false;
}

console::IoResult CompanyChange::undo() {
  if (!undo_done_) {
    undo_done_ = true;
    undone_ = change_.undo();
  }
  return undone_;
}

}  // namespace app
