#include "console/guarded_change.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "console/change_recovery.h"
#include "console/checksum.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_lookup.h"
#include "console/signal_hold.h"

namespace console {
namespace {

// The bytes of one region part at most: a longer stretch is kept in parts.
constexpr long kPartBytes = static_cast<long>(kRegionBytes);

// The random number every part of one change carries. Should the system
// give none, the clock and the process make one.
std::uint64_t new_nonce() {
  std::uint64_t nonce = 0;
  if (getrandom(&nonce, sizeof nonce, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof nonce) && nonce != 0)
    return nonce;
  const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (now * 0x9E3779B97F4A7C15ULL) ^ reinterpret_cast<std::uintptr_t>(&nonce);
}

// Notes [from, to) as kept: one stretch with every stretch it overlaps or
// touches, so that the stretches stay apart. Only the neighbours are
// looked at, so that a change keeping many scattered records (the
// widening) takes time in proportion to them.
void note_kept(std::map<long, long>& kept, long from, long to) {
  auto it = kept.upper_bound(from);
  if (it != kept.begin()) {
    const auto before = std::prev(it);
    if (before->second >= from) {
      from = before->first;
      to = std::max(to, before->second);
      kept.erase(before);
    }
  }
  while (it != kept.end() && it->first <= to) {
    to = std::max(to, it->second);
    it = kept.erase(it);
  }
  kept.emplace_hint(it, from, to);
}

}  // namespace

GuardedChange* GuardedChange::running_ = nullptr;

GuardedChange::~GuardedChange() {
  if (!active_) return;
  // A decided change is the next start's to finish; any other goes back.
  if (decided_) {
    end();
  } else {
    static_cast<void>(undo());
  }
}

void GuardedChange::guard(RecordFile& file, long keep_ahead) {
  Guarded g;
  g.file = &file;
  g.keep_ahead = keep_ahead;
  guarded_.push_back(std::move(g));
}

void GuardedChange::creates(const std::string& path) { plan_.files.push_back({path, -1}); }

void GuardedChange::replaces(const std::string& target, const std::string& working, const std::string& aside) {
  plan_.replacements.push_back({target, working, aside, true});
}

IoResult GuardedChange::begin(const std::string& path, int kind, bool finish_on_recovery) {
  if (running_ && !guarded_.empty()) return join_running(path);
  if (IoResult names = check_names(path); !names) return names;
  if (IoResult laid = lay_out_plan(kind, finish_on_recovery); !laid) return laid;
  if (IoResult written = write_plan(path); !written) return written;
  start_guarding();
  // Files made and renames are no writes the change sees: the plan is on
  // the disk before the first of them.
  if (!plan_.replacements.empty() || plan_.files.size() > guarded_.size()) {
    if (IoResult sealed = seal(); !sealed) {
      static_cast<void>(undo());
      return sealed;
    }
  }
  return {};
}

IoResult GuardedChange::join_running(const std::string& path) {
  // The running change's files only, nothing made or renamed.
  const bool fits = plan_.files.empty() && plan_.replacements.empty() &&
                    std::all_of(guarded_.begin(), guarded_.end(),
                                [](const Guarded& g) { return g.file->guard() == running_; });
  if (!fits) return IoResult::failure(IoCall::open, path, EBUSY);
  outer_ = running_;
  active_ = true;
  return {};
}

IoResult GuardedChange::check_names(const std::string& path) {
  // A name to put a file aside under must be free: a file there may be the
  // only copy of a company a failed change left aside. A change acts on
  // ordinary files only, as the recovery would.
  for (ChangePlan::Replacement& r : plan_.replacements) {
    if (what_name_holds(resolve_path(r.aside)) != NameHolds::nothing)
      return IoResult::failure(IoCall::rename, r.aside, EEXIST);
    if (!change_may_use(r.target)) return IoResult::failure(IoCall::rename, r.target, ELOOP);
    r.target_was_there = what_name_holds(resolve_path(r.target)) != NameHolds::nothing;
  }
  for (const Guarded& g : guarded_)
    if (!change_may_use(g.file->path())) return IoResult::failure(IoCall::open, g.file->path(), ELOOP);
  // A change file that is there belongs to a change that could not be put
  // back: it is never written over, and no other change begins beside it
  // (nor through a link standing at its name).
  if (what_name_holds(resolve_path(path)) != NameHolds::nothing) return IoResult::failure(IoCall::open, path, EEXIST);
  return {};
}

IoResult GuardedChange::lay_out_plan(int kind, bool finish_on_recovery) {
  plan_.kind = kind;
  plan_.finish_on_recovery = finish_on_recovery;
  // The guarded files come first in the plan, in the order guarded.
  std::vector<ChangePlan::File> made = std::move(plan_.files);
  plan_.files.clear();
  for (Guarded& g : guarded_) {
    if (IoResult sized = g.file->size(g.old_size); !sized) return sized;
    g.number = plan_.files.size();
    plan_.files.push_back({g.file->path(), g.old_size});
  }
  plan_.files.insert(plan_.files.end(), made.begin(), made.end());
  return {};
}

IoResult GuardedChange::write_plan(const std::string& path) {
  path_ = path;
  if (IoResult created = file_.create_new(path); !created) return created;
  path_ = file_.path();
  end_of_file_ = 0;
  parts_ = 0;
  broken_ = {};
  nonce_ = new_nonce();
  pending_.clear();
  const std::vector<unsigned char> plan = plan_part(plan_, stamp());
  // A plan no reader would take is never written.
  IoResult written = plan.size() > kChangePartHead + kLargestBody + kChangePartTail
                         ? IoResult::failure(IoCall::write, path_, E2BIG)
                         : append_part(plan.data(), plan.size());
  if (!written) {
    static_cast<void>(file_.close());  // the failed write is what is told
    static_cast<void>(remove_file(path_));
  }
  return written;
}

void GuardedChange::start_guarding() {
  hold_stop_signals();
  held_ = true;
  active_ = true;
  if (!running_) running_ = this;
  sealed_once_ = false;
  unsealed_ = true;
  for (Guarded& g : guarded_) g.file->set_guard(this);
}

GuardedChange::Guarded* GuardedChange::find(const RecordFile& file) {
  for (Guarded& g : guarded_)
    if (g.file == &file) return &g;
  return nullptr;
}

IoResult GuardedChange::append_part(const void* bytes, std::size_t size) {
  if (!broken_.ok()) return broken_;
  // Parts are gathered and written together: a posting's, say, in one
  // write before its seal.
  const auto* b = static_cast<const unsigned char*>(bytes);
  pending_.insert(pending_.end(), b, b + size);
  ++parts_;
  unsealed_ = true;
  return pending_.size() >= static_cast<std::size_t>(kPartBytes) ? flush() : IoResult{};
}

IoResult GuardedChange::flush() {
  if (pending_.empty()) return {};
  const IoResult written = file_.write_at(end_of_file_, pending_.data(), pending_.size());
  if (written) end_of_file_ += static_cast<long>(pending_.size());
  pending_.clear();
  return broken_by(written);
}

IoResult GuardedChange::broken_by(IoResult result) {
  // What the change file holds past its last sync is not known once one
  // of its calls failed: nothing more is written under it, and the change
  // is undone from what it holds.
  if (!result && broken_.ok()) broken_ = result;
  return result;
}

IoResult GuardedChange::keep_region(Guarded& g, long from, long to) {
  std::vector<unsigned char> part;
  for (long at = from; at < to; at += kPartBytes) {
    const long bytes = std::min(kPartBytes, to - at);
    const std::size_t body = kRegionPartHead + static_cast<std::size_t>(bytes);
    part.resize(kChangePartHead + body + kChangePartTail);
    put_part_head(part.data(), ChangePart::region, body, stamp());
    unsigned char* region = part.data() + kChangePartHead;
    put_u32(region, static_cast<std::uint32_t>(g.number));
    put_u32(region + 4, 0);
    put_u64(region + 8, static_cast<std::uint64_t>(at));
    long got = 0;
    if (IoResult read = g.file->read_at(at, region + kRegionPartHead, static_cast<std::size_t>(bytes), got); !read)
      return read;
    if (got != bytes) return IoResult::past_end_of(g.file->path());
    put_part_tail(part.data() + kChangePartHead + body,
                  part_checksum(part.data(), part.data() + kChangePartHead, body));
    if (IoResult written = append_part(part.data(), part.size()); !written) return written;
  }
  return {};
}

IoResult GuardedChange::keep_range(Guarded& g, long from, long to) {
  from = std::max(from, 0L);
  to = std::min(to, g.old_size);
  // The stretches of [from, to) not kept yet, each kept and noted.
  for (long at = from; at < to;) {
    const auto next = g.kept.upper_bound(at);
    if (next != g.kept.begin() && std::prev(next)->second > at) {
      at = std::prev(next)->second;  // kept already
      continue;
    }
    const long gap_end = next == g.kept.end() ? to : std::min(to, next->first);
    if (IoResult kept = keep_region(g, at, gap_end); !kept) return kept;
    note_kept(g.kept, at, gap_end);
    at = gap_end;
  }
  return {};
}

IoResult GuardedChange::keep(RecordFile& file, long offset, long size) {
  if (outer_) return outer_->keep(file, offset, size);
  Guarded* g = find(file);
  if (!active_ || !g) return IoResult::failure(IoCall::write, file.path(), EINVAL);
  return keep_range(*g, offset, offset + size);
}

IoResult GuardedChange::seal() {
  if (outer_) return outer_->seal();
  if (!active_) return IoResult::failure(IoCall::sync, path_, EINVAL);
  if (!broken_.ok()) return broken_;
  if (!unsealed_) return {};
  // The parts on the disk first; only then the seal that says they are,
  // on the disk in turn before any write relies on them.
  if (IoResult written = flush(); !written) return written;
  if (IoResult synced = broken_by(file_.sync()); !synced) return synced;
  // The seal twice over, in one write: either copy says how far the file
  // was relied on, should a power cut tear the write or the disk damage
  // one copy later.
  const std::vector<unsigned char> pair = seal_pair(parts_, stamp());
  pending_.insert(pending_.end(), pair.begin(), pair.end());
  parts_ += 2;
  if (IoResult written = flush(); !written) return written;
  if (IoResult synced = broken_by(file_.sync()); !synced) return synced;
  // The first time, the change file's name goes on the disk with it.
  if (!sealed_once_) {
    if (IoResult named = sync_directory_of(path_); !named) return named;
    sealed_once_ = true;
  }
  unsealed_ = false;
  return {};
}

IoResult GuardedChange::before_write(RecordFile& file, long offset, long size) {
  Guarded* g = find(file);
  if (!active_ || !g) return {};
  const long reach = std::max(offset + size, offset + g->keep_ahead);
  if (IoResult kept = keep_range(*g, offset, reach); !kept) return kept;
  if (IoResult sealed = seal(); !sealed) return sealed;
  g->written = true;
  return {};
}

IoResult GuardedChange::before_resize(RecordFile& file, long size) {
  Guarded* g = find(file);
  if (!active_ || !g) return {};
  // A cut below the old size loses bytes that are kept first.
  if (IoResult kept = keep_range(*g, size, g->old_size); !kept) return kept;
  if (IoResult sealed = seal(); !sealed) return sealed;
  g->written = true;
  return {};
}

void GuardedChange::after_sync(RecordFile& file) {
  if (Guarded* g = active_ ? find(file) : nullptr) g->written = false;
}

IoResult GuardedChange::sync_written() {
  for (Guarded& g : guarded_)
    if (g.written) {
      if (IoResult synced = g.file->sync(); !synced) return synced;
    }
  return {};
}

IoResult GuardedChange::sync_made_files() {
  std::set<std::string> names;
  for (std::size_t i = guarded_.size(); i < plan_.files.size(); ++i) {
    const std::string& at = plan_.files[i].path;
    // A file renamed into its target's place already was put on the disk
    // before its rename, as every rename into place is, and its name with
    // the directory after it; one gone again needs nothing.
    if (what_name_holds(at) != NameHolds::file) continue;
    RecordFile made;
    IoResult synced = made.open_as_spelt(at, "rb");
    if (synced) synced = made.sync();
    if (synced) synced = made.close();
    if (!synced) return synced;
    names.insert(at);
  }
  return sync_directories_of(names);
}

IoResult GuardedChange::decide() {
  if (!active_ || outer_) return IoResult::failure(IoCall::write, path_, EINVAL);
  // What was written in place and the files the change made, with their
  // names, are on the disk before a recovery may leave them as they stand
  // (the decision relies on them, as a seal relies on the parts before it).
  if (IoResult synced = sync_written(); !synced) return synced;
  if (IoResult synced = sync_made_files(); !synced) return synced;
  const std::vector<unsigned char> part = small_part(ChangePart::decision, {}, stamp());
  if (IoResult written = append_part(part.data(), part.size()); !written) return written;
  if (IoResult sealed = seal(); !sealed) return sealed;
  decided_ = true;
  return {};
}

void GuardedChange::stop_guarding() {
  for (Guarded& g : guarded_)
    if (g.file->guard() == this) g.file->set_guard(nullptr);
}

void GuardedChange::end() {
  active_ = false;
  if (outer_) {
    outer_ = nullptr;
    return;
  }
  stop_guarding();
  if (running_ == this) running_ = nullptr;
  if (held_) {
    held_ = false;
    release_stop_signals();
  }
}

IoResult GuardedChange::commit() {
  if (!active_) return IoResult::failure(IoCall::remove, path_, EINVAL);
  if (outer_) {
    end();
    return {};
  }
  // Every write of the change on the disk before its copy goes.
  if (IoResult synced = sync_written(); !synced) return synced;
  // The copy was synced whenever it guarded a write: what its close says
  // changes nothing kept, and parts not written guarded nothing.
  pending_.clear();
  static_cast<void>(file_.close());
  if (IoResult removed = remove_file(path_); !removed) {
    // Still named, the copy would undo the whole change at the next start;
    // the caller undoes it now instead.
    static_cast<void>(file_.open(path_, "rb+"));
    return removed;
  }
  // The removal on the disk before anything else is written or the change
  // is said done: a power cut must not bring the copy back to undo it.
  // Should the directory fail to reach the disk, the change stands done in
  // the files but may still be undone by a power cut; there is nothing
  // left to undo it with now: it ends all the same.
  const IoResult removal_on_disk = sync_directory_of(path_);
  end();
  return removal_on_disk;
}

IoResult GuardedChange::undo() {
  if (!active_) return {};
  if (outer_) {
    end();
    return {};
  }
  // Parts never written guarded nothing.
  pending_.clear();
  stop_guarding();
  static_cast<void>(file_.close());  // the recovery reads the copy from its name
  const ChangeRecovery back = recover_change(path_, scope_of(plan_), RecoveryDirection::undo);
  end();
  return back.failure;
}

}  // namespace console
