#include "console/change_acting.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "console/change_judging.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_lookup.h"
#include "console/record_file.h"

namespace console {
namespace {

// An ordinary file stands at the name as spelt.
bool file_at(const std::string& path) { return what_name_holds(path) == NameHolds::file; }

// The guarded files, opened as they are needed, each synced at the end.
class TouchedFiles {
 public:
  explicit TouchedFiles(const ChangePlan& plan) : plan_(plan) {}

  IoResult file(std::size_t number, RecordFile*& out) {
    auto& slot = open_[number];
    if (!slot) {
      slot = std::make_unique<RecordFile>();
      if (IoResult opened = slot->open_as_spelt(plan_.files[number].path, "rb+"); !opened) {
        slot.reset();
        return opened;
      }
    }
    out = slot.get();
    return {};
  }

  IoResult sync_all() {
    IoResult result;
    for (auto& [number, file] : open_) {
      result = first_failure(result, file->sync());
      result = first_failure(result, file->close());
    }
    open_.clear();
    return result;
  }

 private:
  const ChangePlan& plan_;
  std::map<std::size_t, std::unique_ptr<RecordFile>> open_;
};

IoResult put_regions_back(ChangeBytes& change, const ChangeContents& contents, TouchedFiles& files) {
  for (auto it = contents.regions.rbegin(); it != contents.regions.rend(); ++it) {
    RecordFile* target = nullptr;
    if (IoResult opened = files.file(it->file, target); !opened) return opened;
    const unsigned char* bytes = change.bytes(it->bytes_at, it->size);
    if (!bytes) return change.failure();
    if (IoResult written = target->write_at(it->offset, bytes, it->size); !written) return written;
  }
  return {};
}

// Each guarded file cut back to the size it had; a file the change made
// goes.
IoResult put_sizes_back(const ChangePlan& plan, TouchedFiles& files, std::set<std::string>& directories) {
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    const ChangePlan::File& f = plan.files[i];
    if (f.old_size < 0) {
      if (file_at(f.path)) {
        if (IoResult removed = remove_as_spelt(f.path); !removed) return removed;
        directories.insert(f.path);
      }
      continue;
    }
    RecordFile* file = nullptr;
    if (IoResult opened = files.file(i, file); !opened) return opened;
    long size = 0;
    if (IoResult sized = file->size(size); !sized) return sized;
    if (size > f.old_size) {
      if (IoResult cut = file->truncate(f.old_size); !cut) return cut;
    }
  }
  return {};
}

// A working file that had taken its target's name gives it back to the
// file put aside, or goes where the name was free; working files go.
IoResult take_replacements_back(const ChangePlan& plan, std::set<std::string>& directories) {
  for (auto it = plan.replacements.rbegin(); it != plan.replacements.rend(); ++it) {
    directories.insert(it->target);
    if (file_at(it->aside)) {
      if (file_at(it->target)) {
        if (IoResult removed = remove_as_spelt(it->target); !removed) return removed;
      }
      if (IoResult renamed = rename_as_spelt(it->aside, it->target); !renamed) return renamed;
    } else if (!it->target_was_there && !file_at(it->working) && file_at(it->target)) {
      if (IoResult removed = remove_as_spelt(it->target); !removed) return removed;
    }
    if (file_at(it->working)) {
      if (IoResult removed = remove_as_spelt(it->working); !removed) return removed;
    }
  }
  return {};
}

// The replacements done: every working file still there takes its
// target's name (the file there put aside first), then the files put
// aside go. A target that stands without its working file already holds
// the new file.
IoResult finish_replacements(const ChangePlan& plan, std::set<std::string>& directories) {
  for (const ChangePlan::Replacement& r : plan.replacements) {
    directories.insert(r.target);
    if (!file_at(r.working)) continue;
    if (file_at(r.target) && !file_at(r.aside)) {
      if (IoResult aside = rename_as_spelt(r.target, r.aside); !aside) return aside;
    }
  }
  for (const ChangePlan::Replacement& r : plan.replacements) {
    if (!file_at(r.working)) continue;
    if (IoResult placed = rename_as_spelt(r.working, r.target); !placed) return placed;
  }
  // The new names on the disk before the replaced files go.
  if (IoResult synced = sync_directories_of(directories); !synced) return synced;
  for (const ChangePlan::Replacement& r : plan.replacements) {
    if (!file_at(r.aside) || !file_at(r.target)) continue;
    if (IoResult removed = remove_as_spelt(r.aside); !removed) return removed;
  }
  return {};
}

}  // namespace

IoResult put_back(ChangeBytes& change, const ChangeContents& contents) {
  std::set<std::string> directories;
  TouchedFiles files(contents.plan);
  IoResult done = put_regions_back(change, contents, files);
  if (done) done = put_sizes_back(contents.plan, files, directories);
  done = first_failure(done, files.sync_all());
  if (done) done = take_replacements_back(contents.plan, directories);
  if (done) done = sync_directories_of(directories);
  return done;
}

IoResult finish(const ChangeContents& contents) {
  std::set<std::string> directories;
  IoResult done = finish_replacements(contents.plan, directories);
  // Files the change made for its own use go in either case.
  for (const ChangePlan::File& f : contents.plan.files)
    if (done && f.old_size < 0 && file_at(f.path)) {
      done = remove_as_spelt(f.path);
      directories.insert(f.path);
    }
  if (done) done = sync_directories_of(directories);
  return done;
}

}  // namespace console
