#include "app/company_change.h"

#include <cerrno>

#include "app/program_profiles.h"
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

const char* company_data_prefix() {
  return startup_profile().data_files_without_prefix ? "" : ui::path_prefix.data();
}

console::IoResult begin_company_change(console::GuardedChange& change, ChangeKind kind, bool finish_on_recovery) {
  const auto path = change_file_of(company_data_prefix(), ui::company_number.data());
  if (!path)
    return console::IoResult::failure(console::IoCall::open,
                                      records::change_file_name(company_data_prefix(), ui::company_number.data()),
                                      ENOENT);
  return change.begin(*path, static_cast<int>(kind), finish_on_recovery);
}

CompanyChange::CompanyChange(ChangeKind kind, std::initializer_list<Guarded> files) {
  for (const Guarded& g : files) change_.guard(*g.file, g.keep_ahead);
  failure_ = begin_company_change(change_, kind);
  begun_ = failure_.ok();
}

console::IoResult CompanyChange::step(console::IoResult result) {
  if (!result && failure_) failure_ = result;
  return result;
}

console::IoResult CompanyChange::keep_records(console::RecordFile& file, long first, long last, int size) {
  if (last < first) return {};
  return step(change_.keep(file, first * size, (last - first + 1) * size));
}

bool CompanyChange::commit() {
  if (!begun_) return false;
  failure_ = change_.commit();
  if (failure_) return true;
  static_cast<void>(undo());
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
