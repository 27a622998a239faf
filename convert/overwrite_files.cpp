#include "convert/overwrite_files.h"

#include <utility>
#include <vector>

#include "app/program_profile.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_lookup.h"
#include "console/file_replacement.h"
#include "console/drive_paths.h"
#include "records/account_record.h"
#include "records/company_files.h"
#include "records/journal_record.h"
#include "ui/globals.h"

namespace convert {
namespace {

// The working file made with the old file's header record.
console::IoResult make_working(console::RecordFile& old, const std::string& working, int header_size,
                               console::RecordFile& out) {
  std::vector<unsigned char> header(static_cast<std::size_t>(header_size));
  long got = 0;
  if (console::IoResult read = old.read_at(0, header.data(), header.size(), got); !read) return read;
  if (got != header_size) return console::IoResult::past_end_of(old.path());
  if (console::IoResult opened = out.create_afresh(working); !opened) return opened;
  return out.write_at(0, header.data(), header.size());
}

}  // namespace

bool OverwriteFiles::plan(ConvertProgram& p, app::CompanyChange& change) {
  const char* prefix = app::program_data_prefix();
  const char* number = ui::company_number.data();
  const auto old_accounts = console::data_file_path(prefix, records::kOldAccountsStem, number);
  const auto old_journal = console::data_file_path(prefix, records::kOldJournalStem, number);
  if (!old_accounts || !old_journal) return false;
  // The names as they are spelled on the disk, so that undoing gives them back.
  accounts_.target = console::resolve_path(p.files.accounts.path());
  journal_.target = console::resolve_path(p.files.journal.path());
  accounts_.working = console::replacement_working_path(accounts_.target);
  journal_.working = console::replacement_working_path(journal_.target);
  accounts_.aside = *old_accounts;
  journal_.aside = *old_journal;
  for (Pair* f : {&accounts_, &journal_}) {
    change.creates(f->working);
    change.replaces(f->target, f->working, f->aside);
  }
  return true;
}

console::IoResult OverwriteFiles::open(ConvertProgram& p) {
  const std::pair<Pair*, console::RecordFile*> files[] = {{&accounts_, &p.files.accounts},
                                                         {&journal_, &p.files.journal}};
  for (const auto& [f, in_use] : files) {
    console::RecordFile working;
    const int header = f == &accounts_ ? records::kAccountRecordSize : records::kJournalRecordSize;
    if (console::IoResult made = make_working(*in_use, f->working, header, working); !made) return made;
    f->old = std::exchange(*in_use, std::move(working));
    f->swapped = true;
  }
  // The working files' names on the disk before any seal the change writes
  // after them.
  return console::sync_directory_of(accounts_.target);
}

void OverwriteFiles::put_back(ConvertProgram& p) {
  const std::pair<Pair*, console::RecordFile*> files[] = {{&accounts_, &p.files.accounts},
                                                         {&journal_, &p.files.journal}};
  for (const auto& [f, in_use] : files) {
    if (!f->swapped) continue;
    // The working file goes with the change: its close has nothing to tell.
    static_cast<void>(in_use->close());
    *in_use = std::move(f->old);
    f->swapped = false;
  }
}

console::IoResult OverwriteFiles::put_in_place(ConvertProgram& p, app::CompanyChange& change, bool& decided) {
  decided = false;
  const std::pair<Pair*, console::RecordFile*> files[] = {{&accounts_, &p.files.accounts},
                                                         {&journal_, &p.files.journal}};
  // The new files whole on the disk before they take the names.
  for (const auto& [f, in_use] : files) {
    if (console::IoResult synced = in_use->sync(); !synced) return synced;
  }
  for (const auto& [f, in_use] : files) {
    if (console::IoResult aside = console::rename_file(f->target, f->aside); !aside) return aside;
    if (console::IoResult placed = console::rename_file(f->working, f->target); !placed) return placed;
  }
  if (console::IoResult synced = console::sync_directory_of(accounts_.target); !synced) return synced;
  // Decided only once every rename is on the disk: a failure before it is
  // undone here, a stop before it by the next start, and a stop after it
  // is finished by the next start. A decided change is never taken back.
  if (console::IoResult sure = change.decide(); !sure) return sure;
  decided = true;
  // The new files are the company's: the program works on them under their
  // own names, and the old ones go.
  console::IoResult done;
  for (const auto& [f, in_use] : files) {
    // Every write was synced above: the closes change nothing.
    static_cast<void>(in_use->close());
    static_cast<void>(f->old.close());
    f->swapped = false;
    done = console::first_failure(std::move(done), in_use->open(f->target, "rb+"));
  }
  for (Pair* f : {&accounts_, &journal_}) done = console::first_failure(std::move(done), console::remove_file(f->aside));
  return done;
}

}  // namespace convert
