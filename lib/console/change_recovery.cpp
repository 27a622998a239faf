#include "console/change_recovery.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "console/change_file.h"
#include "console/checksum.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_lookup.h"
#include "console/record_file.h"

namespace console {
namespace {

constexpr std::size_t kPiece = kChecksumPiece;

// A region kept by the change: where its bytes lie in the change file.
struct Region {
  std::size_t file = 0;
  long offset = 0;
  long bytes_at = 0;  // in the change file
  long size = 0;
};

struct ChangeContents {
  bool plan_whole = false;
  ChangePlan plan;
  std::vector<Region> regions;
  bool decided = false;
};

// The parts of the change file, up to the first that is not whole.
IoResult read_contents(RecordFile& file, ChangeContents& out) {
  long size = 0;
  if (IoResult sized = file.size(size); !sized) return sized;
  std::vector<unsigned char> buffer;
  long at = 0;
  for (;;) {
    unsigned char head[kChangePartHead];
    long got = 0;
    if (at + static_cast<long>(kChangePartHead) > size) break;
    if (IoResult read = file.read_at(at, head, sizeof head, got); !read) return read;
    PartHead part;
    if (got != static_cast<long>(sizeof head) || !read_part_head(head, part)) break;
    const long whole = static_cast<long>(kChangePartHead + kChangePartTail);
    if (part.body_size > static_cast<std::uint64_t>(size - at - whole)) break;
    const long body_size = static_cast<long>(part.body_size);
    // The body is checked in pieces; a plan is read whole (it is small).
    std::uint32_t sum = checksum(head, sizeof head);
    if (part.part == ChangePart::plan) buffer.assign(static_cast<std::size_t>(body_size), 0);
    for (long done = 0; done < body_size;) {
      const long n = std::min<long>(static_cast<long>(kPiece), body_size - done);
      std::vector<unsigned char> piece_buffer;
      unsigned char* piece = nullptr;
      if (part.part == ChangePart::plan) {
        piece = buffer.data() + done;
      } else {
        piece_buffer.resize(static_cast<std::size_t>(n));
        piece = piece_buffer.data();
      }
      if (IoResult read = file.read_at(at + static_cast<long>(kChangePartHead) + done, piece,
                                       static_cast<std::size_t>(n), got);
          !read)
        return read;
      if (got != n) return {};
      sum = checksum(piece, static_cast<std::size_t>(n), sum);
      done += n;
    }
    unsigned char tail[kChangePartTail];
    if (IoResult read = file.read_at(at + static_cast<long>(kChangePartHead) + body_size, tail, sizeof tail, got);
        !read)
      return read;
    if (got != static_cast<long>(sizeof tail) || read_part_tail(tail) != sum) break;

    if (!out.plan_whole) {
      // The first part must be the plan.
      if (part.part != ChangePart::plan || !read_plan(buffer.data(), buffer.size(), out.plan)) break;
      out.plan_whole = true;
    } else if (part.part == ChangePart::region) {
      unsigned char region_head[kRegionPartHead];
      if (body_size < static_cast<long>(kRegionPartHead)) break;
      if (IoResult read = file.read_at(at + static_cast<long>(kChangePartHead), region_head, sizeof region_head, got);
          !read)
        return read;
      Region r;
      r.file = get_u32(region_head);
      r.offset = static_cast<long>(get_u64(region_head + 8));
      r.bytes_at = at + static_cast<long>(kChangePartHead + kRegionPartHead);
      r.size = body_size - static_cast<long>(kRegionPartHead);
      if (r.file >= out.plan.files.size() || r.offset < 0) break;
      out.regions.push_back(r);
    } else if (part.part == ChangePart::decision) {
      out.decided = true;
    } else {
      break;
    }
    at += whole + body_size;
  }
  return {};
}

// The guarded files, opened as they are needed, each synced at the end.
class TouchedFiles {
 public:
  explicit TouchedFiles(const ChangePlan& plan) : plan_(plan) {}

  IoResult file(std::size_t number, RecordFile*& out) {
    auto& slot = open_[number];
    if (!slot) {
      slot = std::make_unique<RecordFile>();
      if (IoResult opened = slot->open(plan_.files[number].path, "rb+"); !opened) {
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

IoResult put_regions_back(RecordFile& change, const ChangeContents& contents, TouchedFiles& files) {
  std::vector<unsigned char> piece;
  for (auto it = contents.regions.rbegin(); it != contents.regions.rend(); ++it) {
    RecordFile* target = nullptr;
    if (IoResult opened = files.file(it->file, target); !opened) return opened;
    for (long done = 0; done < it->size;) {
      const long n = std::min<long>(static_cast<long>(kPiece), it->size - done);
      piece.resize(static_cast<std::size_t>(n));
      long got = 0;
      if (IoResult read = change.read_at(it->bytes_at + done, piece.data(), piece.size(), got); !read) return read;
      if (got != n) return IoResult::past_end_of(change.path());
      if (IoResult written = target->write_at(it->offset + done, piece.data(), piece.size()); !written)
        return written;
      done += n;
    }
  }
  return {};
}

// Only ordinary files are the change's: a directory or device of a name it
// uses is never removed or renamed.
bool exists(const std::string& path) { return is_regular_file(resolve_path(path)); }

// Each guarded file cut back to the size it had; a file the change made
// goes.
IoResult put_sizes_back(const ChangePlan& plan, TouchedFiles& files, std::set<std::string>& directories) {
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    const ChangePlan::File& f = plan.files[i];
    if (f.old_size < 0) {
      if (exists(f.path)) {
        if (IoResult removed = remove_file(f.path); !removed) return removed;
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
    if (exists(it->aside)) {
      if (exists(it->target)) {
        if (IoResult removed = remove_file(it->target); !removed) return removed;
      }
      if (IoResult renamed = rename_file(it->aside, it->target); !renamed) return renamed;
    } else if (!it->target_was_there && !exists(it->working) && exists(it->target)) {
      if (IoResult removed = remove_file(it->target); !removed) return removed;
    }
    if (exists(it->working)) {
      if (IoResult removed = remove_file(it->working); !removed) return removed;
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
    if (!exists(r.working)) continue;
    if (exists(r.target) && !exists(r.aside)) {
      if (IoResult aside = rename_file(r.target, r.aside); !aside) return aside;
    }
  }
  for (const ChangePlan::Replacement& r : plan.replacements) {
    if (!exists(r.working)) continue;
    if (IoResult placed = rename_file(r.working, r.target); !placed) return placed;
  }
  // The new names on the disk before the replaced files go.
  for (const std::string& d : directories)
    if (IoResult synced = sync_directory_of(d); !synced) return synced;
  for (const ChangePlan::Replacement& r : plan.replacements) {
    if (!exists(r.aside) || !exists(r.target)) continue;
    if (IoResult removed = remove_file(r.aside); !removed) return removed;
  }
  return {};
}

IoResult sync_directories(const std::set<std::string>& paths) {
  std::set<std::string> done;
  for (const std::string& p : paths) {
    const std::string d = directory_of(p);
    if (!done.insert(d).second) continue;
    if (IoResult synced = sync_directory_of(p); !synced) return synced;
  }
  return {};
}

IoResult remove_change_file(const std::string& path) {
  if (IoResult removed = remove_file(path); !removed) return removed;
  return sync_directory_of(path);
}

}  // namespace

ChangeRecovery recover_change(const std::string& path, RecoveryDirection direction) {
  ChangeRecovery result;
  const std::string there = resolve_path(path);
  if (!is_regular_file(there)) return result;
  RecordFile change;
  if (IoResult opened = change.open(there, "rb"); !opened) {
    result.outcome = ChangeRecovery::Outcome::not_put_back;
    result.failure = opened;
    return result;
  }
  ChangeContents contents;
  if (IoResult read = read_contents(change, contents); !read) {
    result.outcome = ChangeRecovery::Outcome::not_put_back;
    result.failure = read;
    return result;
  }
  if (!contents.plan_whole) {
    // Nothing was written under a plan that never reached the disk whole.
    static_cast<void>(change.close());
    if (IoResult removed = remove_change_file(there); !removed) {
      result.outcome = ChangeRecovery::Outcome::not_put_back;
      result.failure = removed;
    }
    return result;
  }
  result.kind = contents.plan.kind;
  const bool finish = direction == RecoveryDirection::as_planned &&
                      (contents.decided || contents.plan.finish_on_recovery);
  std::set<std::string> directories;
  IoResult done;
  if (finish) {
    done = finish_replacements(contents.plan, directories);
    // Files the change made for its own use go in either case.
    for (const ChangePlan::File& f : contents.plan.files)
      if (done && f.old_size < 0 && exists(f.path)) {
        done = remove_file(f.path);
        directories.insert(f.path);
      }
  } else {
    TouchedFiles files(contents.plan);
    done = put_regions_back(change, contents, files);
    if (done) done = put_sizes_back(contents.plan, files, directories);
    done = first_failure(done, files.sync_all());
    if (done) done = take_replacements_back(contents.plan, directories);
  }
  if (done) done = sync_directories(directories);
  static_cast<void>(change.close());  // only read
  if (done) done = remove_change_file(there);
  if (!done) {
    result.outcome = ChangeRecovery::Outcome::not_put_back;
    result.failure = done;
    return result;
  }
  result.outcome = finish ? ChangeRecovery::Outcome::finished : ChangeRecovery::Outcome::undone;
  return result;
}

}  // namespace console
