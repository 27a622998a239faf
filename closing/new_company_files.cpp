#include "closing/new_company_files.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/drive_paths.h"
#include "console/file_lookup.h"
#include "console/record_file.h"
#include "records/company_files.h"

namespace darvik {

namespace {

std::string_view stem_of(NewFile which) {
  switch (which) {
    case NewFile::company: return records::kCompanyFileStem;
    case NewFile::accounts: return records::kAccountsFileStem;
    case NewFile::journal: return records::kJournalFileStem;
    case NewFile::vat_table: return records::kVatTableStem;
  }
  return {};
}

// A rename of the commit that failed, said with the company name it was
// about (the name a file of the company could not leave or take) rather
// than the working or aside name, and the rename's reason.
console::IoResult renaming_failure(const std::string& company_name, const console::IoResult& renamed) {
  return console::IoResult::failure(console::IoCall::rename, company_name, renamed.error());
}

constexpr std::string_view kWorkingMark = records::kNewFileMark;
constexpr std::string_view kAsideMark = records::kOldFileMark;
constexpr NewFile kAllFiles[] = {NewFile::company, NewFile::accounts, NewFile::journal, NewFile::vat_table};

std::size_t slot(NewFile which) { return static_cast<std::size_t>(which); }

}  // namespace

NewCompanyFiles::NewCompanyFiles(std::string prefix, std::string number)
    : prefix_(std::move(prefix)), number_(std::move(number)) {}

std::optional<std::string> NewCompanyFiles::final_path(NewFile which) const {
  return console::data_file_path(prefix_, stem_of(which), number_);
}

std::optional<std::string> NewCompanyFiles::working_path(NewFile which) const {
  return console::data_file_path(prefix_, std::string(kWorkingMark) + std::string(stem_of(which)), number_);
}

console::IoResult NewCompanyFiles::create(NewFile which, console::RecordFile& file) {
  const auto path = working_path(which);
  if (!path || !final_path(which))
    return console::IoResult::failure(console::IoCall::open, prefix_ + std::string(stem_of(which)) + number_, ENOENT);
  if (console::IoResult opened = file.create_afresh(*path); !opened) return opened;
  made_[slot(which)] = true;
  return {};
}

console::IoResult NewCompanyFiles::finish(console::RecordFile& file) { return file.close(); }

std::optional<std::string> NewCompanyFiles::aside_path(NewFile which) const {
  return console::data_file_path(prefix_, std::string(kAsideMark) + std::string(stem_of(which)), number_);
}

console::IoResult NewCompanyFiles::sync_directory() const {
  const auto path = final_path(NewFile::company);
  if (!path) return console::IoResult::failure(console::IoCall::sync, prefix_, ENOENT);
  return console::sync_directory_of(*path);
}

CommitResult NewCompanyFiles::undo(const console::IoResult& failure, const Places& places,
                                   const std::vector<NewFile>& placed, const std::vector<NewFile>& aside) {
  CommitResult result;
  result.done = false;
  result.failure = failure;
  auto in = [](const std::vector<NewFile>& files, NewFile which) {
    return std::find(files.begin(), files.end(), which) != files.end();
  };
  auto name_of = [](const std::string& path) { return std::string(console::file_name_of(path)); };
  // A new file whose name held an old one gets the old one back over it;
  // one whose name was free goes. This is the way back from a failure
  // that is being reported: each step is tried, and one that fails too
  // leaves its file where the result says.
  for (NewFile which : placed)
    if (!in(aside, which) && !console::remove_file(places[slot(which)]))
      result.new_files_left.push_back(name_of(places[slot(which)]));
  for (NewFile which : aside) {
    const auto from = aside_path(which);
    if (from && console::rename_file(*from, places[slot(which)])) continue;
    if (from) result.replaced_files_aside.push_back(name_of(*from));
    if (in(placed, which)) result.new_files_left.push_back(name_of(places[slot(which)]));
  }
  if (!placed.empty() || !aside.empty()) static_cast<void>(sync_directory());
  discard();
  return result;
}

CommitResult NewCompanyFiles::commit() {
  constexpr NewFile kOrder[] = {NewFile::accounts, NewFile::journal, NewFile::vat_table, NewFile::company};
  // Each name as it is spelled on the drive (a file of another case
  // keeps its spelling), taken before anything moves.
  Places places;
  std::vector<NewFile> aside, placed;
  for (NewFile which : kOrder) {
    if (!made_[slot(which)]) continue;
    const auto to = final_path(which);
    if (!to)
      return undo(console::IoResult::failure(console::IoCall::open, prefix_ + std::string(stem_of(which)) + number_,
                                             ENOENT),
                  places, placed, aside);
    places[slot(which)] = console::resolve_path(*to);
    const std::string& there = places[slot(which)];
    if (console::file_exists(there) && !console::is_regular_file(there))
      return undo(console::IoResult::failure(console::IoCall::rename, there, EISDIR), places, placed, aside);
  }
  for (NewFile which : kOrder) {
    if (!made_[slot(which)]) continue;
    const std::string& there = places[slot(which)];
    if (!console::file_exists(there)) continue;
    const auto to = aside_path(which);
    if (!to)
      return undo(console::IoResult::failure(console::IoCall::rename, there, ENOENT), places, placed, aside);
    if (console::IoResult moved = console::rename_file(there, *to); !moved)
      return undo(renaming_failure(there, moved), places, placed, aside);
    aside.push_back(which);
  }
  // The old files stand under their aside names on the disk before any new
  // file takes a name: a power cut from here on leaves them there to be
  // put back, whatever of the renames below reached the disk.
  if (!aside.empty())
    if (console::IoResult synced = sync_directory(); !synced) return undo(synced, places, placed, aside);
  for (NewFile which : kOrder) {
    if (!made_[slot(which)]) continue;
    const auto from = working_path(which);
    const std::string& to = places[slot(which)];
    if (!from) return undo(console::IoResult::failure(console::IoCall::rename, to, ENOENT), places, placed, aside);
    if (console::IoResult moved = console::rename_file(*from, to); !moved)
      return undo(renaming_failure(to, moved), places, placed, aside);
    placed.push_back(which);
    made_[slot(which)] = false;
  }
  // The new company stands under its names on the disk before the old
  // files go and before the closing is reported done.
  if (!placed.empty())
    if (console::IoResult synced = sync_directory(); !synced) return undo(synced, places, placed, aside);
  // The replaced company is gone now; a file that stays behind under its
  // aside name holds nothing the new company needs.
  CommitResult result;
  for (NewFile which : aside) {
    const auto path = aside_path(which);
    if (!path || !console::remove_file(*path)) result.left_files_aside = true;
  }
  return result;
}

void NewCompanyFiles::discard() {
  for (NewFile which : kAllFiles) {
    if (!made_[slot(which)]) continue;
    // A working file holds nothing anyone needs once the closing failed;
    // one that cannot be removed is written anew by the next closing.
    if (const auto path = working_path(which)) static_cast<void>(console::remove_file(*path));
    made_[slot(which)] = false;
  }
}

}  // namespace darvik
