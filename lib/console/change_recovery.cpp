#include "console/change_recovery.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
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
// No part this suite writes has a larger body (a region: 256 KiB and its
// place; a plan: a few names).
constexpr std::uint64_t kLargestPart = 1u << 20;

// A region kept by the change: where its bytes lie in the change file.
struct Region {
  std::size_t file = 0;
  long offset = 0;
  long bytes_at = 0;  // in the change file
  long size = 0;
};

enum class Trust { whole, damaged };

struct ChangeContents {
  Trust trust = Trust::whole;
  bool plan_whole = false;
  ChangePlan plan;
  std::uint64_t nonce = 0;
  std::vector<Region> regions;
  bool sealed = false;   // a seal is whole: something was relied on
  bool decided = false;  // a decision that a seal covers
  ChangeRecovery::Outcome noted = ChangeRecovery::Outcome::none;  // an outcome told before
  long trusted_end = 0;  // the end of the last seal: nothing after it was relied on
  long size = 0;
};

// The part at `at`, checked whole: its head, its body within the file, its
// checksum and its place. The body is kept in `body` when asked for and
// small.
struct PartRead {
  bool whole = false;
  PartHead head;
  long length = 0;  // head, body and tail
};

IoResult read_part(RecordFile& file, long size, long at, PartRead& out, std::vector<unsigned char>* body) {
  out = PartRead{};
  unsigned char head[kChangePartHead];
  long got = 0;
  if (at < 0 || size - at < static_cast<long>(kChangePartHead + kChangePartTail)) return {};
  if (IoResult read = file.read_at(at, head, sizeof head, got); !read) return read;
  if (got != static_cast<long>(sizeof head) || !read_part_head(head, out.head)) return {};
  if (out.head.stamp.place != static_cast<std::uint64_t>(at)) return {};
  const long room = size - at - static_cast<long>(kChangePartHead + kChangePartTail);
  if (out.head.body_size > static_cast<std::uint64_t>(room)) return {};
  const long body_size = static_cast<long>(out.head.body_size);
  // A small body is kept for the caller; a large one only checked.
  const bool keep = body && out.head.body_size <= kLargestPart;
  if (body) body->clear();
  if (keep) body->assign(static_cast<std::size_t>(body_size), 0);
  std::uint32_t sum = checksum(head, sizeof head);
  std::vector<unsigned char> piece_buffer;
  for (long done = 0; done < body_size;) {
    const long n = std::min<long>(static_cast<long>(kPiece), body_size - done);
    unsigned char* piece = nullptr;
    if (keep) {
      piece = body->data() + done;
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
  if (IoResult read = file.read_at(at + static_cast<long>(kChangePartHead) + body_size, tail, sizeof tail, got); !read)
    return read;
  if (got != static_cast<long>(sizeof tail) || read_part_tail(tail) != sum) return {};
  out.whole = true;
  out.length = static_cast<long>(kChangePartHead + kChangePartTail) + body_size;
  return {};
}

// Whether a whole seal stands anywhere from `from` on (of the change's
// nonce, when its plan was read), at the place it claims. The file is read
// once, in pieces that overlap by a seal's length, and only seal-sized
// parts are checked, so that no content keeps the search long.
IoResult seal_after(RecordFile& file, long size, long from, const std::uint64_t* nonce, bool& found) {
  found = false;
  unsigned char mark[4];
  put_u32(mark, kPartMark);
  constexpr long kSeal = static_cast<long>(kSealPart);
  std::vector<unsigned char> piece(kPiece + kSealPart);
  for (long at = from; at + kSeal <= size;) {
    long got = 0;
    const long n = std::min<long>(static_cast<long>(piece.size()), size - at);
    if (IoResult read = file.read_at(at, piece.data(), static_cast<std::size_t>(n), got); !read) return read;
    if (got < kSeal) return {};
    for (long i = 0; i + kSeal <= got; ++i) {
      if (std::memcmp(piece.data() + i, mark, sizeof mark) != 0) continue;
      PartHead head;
      std::uint64_t parts = 0;
      if (!read_seal(piece.data() + i, head, parts)) continue;
      if (head.stamp.place != static_cast<std::uint64_t>(at + i)) continue;
      if (nonce && head.stamp.nonce != *nonce) continue;
      found = true;
      return {};
    }
    at += got - kSeal + 1;
  }
  return {};
}

// Whether the file begins as a change file of this layout can: with a
// head's first bytes, or with zeros where a write never reached the disk.
enum class Beginning { ours, earlier_layout, foreign };

IoResult read_beginning(RecordFile& file, long size, Beginning& out) {
  unsigned char first[4] = {};
  unsigned char mark[4];
  put_u32(mark, kPartMark);
  const long n = std::min<long>(size, 4);
  long got = 0;
  if (IoResult read = file.read_at(0, first, static_cast<std::size_t>(n), got); !read) return read;
  const bool zeros = std::all_of(first, first + got, [](unsigned char b) { return b == 0; });
  const bool earlier = got == 4 && std::any_of(std::begin(kEarlierPartMarks), std::end(kEarlierPartMarks),
                                               [&](std::uint32_t m) { return get_u32(first) == m; });
  if (earlier) out = Beginning::earlier_layout;
  else if (zeros || std::memcmp(first, mark, static_cast<std::size_t>(got)) == 0) out = Beginning::ours;
  else out = Beginning::foreign;
  return {};
}

// The region in a whole region part at `at`; false when the plan has no
// such file to write back into.
IoResult read_region(RecordFile& file, long at, const PartRead& part, const ChangePlan& plan, Region& r, bool& fits) {
  unsigned char region_head[kRegionPartHead];
  long got = 0;
  fits = false;
  if (part.head.body_size < kRegionPartHead) return {};
  if (IoResult read = file.read_at(at + static_cast<long>(kChangePartHead), region_head, sizeof region_head, got);
      !read)
    return read;
  r.file = get_u32(region_head);
  const std::uint64_t offset = get_u64(region_head + 8);
  r.bytes_at = at + static_cast<long>(kChangePartHead + kRegionPartHead);
  r.size = static_cast<long>(part.head.body_size - kRegionPartHead);
  if (got != static_cast<long>(sizeof region_head) || r.file >= plan.files.size() || get_u32(region_head + 4) != 0)
    return {};
  const long old_size = plan.files[r.file].old_size;
  // Only bytes a file had when the change began are kept.
  if (old_size < 0 || offset > static_cast<std::uint64_t>(old_size) ||
      static_cast<std::uint64_t>(r.size) > static_cast<std::uint64_t>(old_size) - offset)
    return {};
  r.offset = static_cast<long>(offset);
  fits = true;
  return {};
}

// The parts of the change file that a seal covers, read up to the first
// part that is not whole; a file with a damaged part (one that a seal
// after it covers), or parts that make no sense together, is marked so.
IoResult read_contents(RecordFile& file, ChangeContents& out) {
  if (IoResult sized = file.size(out.size); !sized) return sized;
  const long size = out.size;
  const auto damaged = [&out] {
    out.trust = Trust::damaged;
    return IoResult{};
  };
  std::vector<unsigned char> body;
  std::vector<Region> regions;  // read so far, sealed or not
  bool decision = false;
  std::uint64_t parts = 0;
  long at = 0;
  while (at < size) {
    PartRead part;
    if (IoResult read = read_part(file, size, at, part, &body); !read) return read;
    if (!part.whole) {
      // Cut short, unless a seal after it says it was on the disk whole.
      bool sealed = false;
      if (IoResult read = seal_after(file, size, at + 1, out.plan_whole ? &out.nonce : nullptr, sealed); !read)
        return read;
      if (sealed) return damaged();
      break;
    }
    const PartHead& h = part.head;
    if (!out.plan_whole) {
      // The first part must be the plan.
      if (h.part != ChangePart::plan || !read_plan(body.data(), body.size(), out.plan)) return damaged();
      out.plan_whole = true;
      out.nonce = h.stamp.nonce;
    } else if (h.stamp.nonce != out.nonce || h.part == ChangePart::plan ||
               out.noted != ChangeRecovery::Outcome::none) {
      return damaged();
    } else if (h.part == ChangePart::region) {
      Region r;
      bool fits = false;
      if (IoResult read = read_region(file, at, part, out.plan, r, fits); !read) return read;
      if (!fits) return damaged();
      regions.push_back(r);
    } else if (h.part == ChangePart::decision) {
      decision = true;
    } else if (h.part == ChangePart::seal) {
      if (body.size() != kSealBody || get_u64(body.data()) != parts) return damaged();
      // Everything before it was relied on.
      out.sealed = true;
      out.regions = regions;
      out.decided = decision;
      out.trusted_end = at + part.length;
    } else {
      if (body.size() != 1 || (body[0] != 1 && body[0] != 2)) return damaged();
      out.noted = body[0] == 1 ? ChangeRecovery::Outcome::undone : ChangeRecovery::Outcome::finished;
    }
    ++parts;
    at += part.length;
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

// Only ordinary files are the change's, at the names its plan spells: a
// directory, device or link of a name it uses is never removed or renamed.
bool exists(const std::string& path) { return is_ordinary_file(path); }

// Each guarded file cut back to the size it had; a file the change made
// goes.
IoResult put_sizes_back(const ChangePlan& plan, TouchedFiles& files, std::set<std::string>& directories) {
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    const ChangePlan::File& f = plan.files[i];
    if (f.old_size < 0) {
      if (exists(f.path)) {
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
    if (exists(it->aside)) {
      if (exists(it->target)) {
        if (IoResult removed = remove_as_spelt(it->target); !removed) return removed;
      }
      if (IoResult renamed = rename_as_spelt(it->aside, it->target); !renamed) return renamed;
    } else if (!it->target_was_there && !exists(it->working) && exists(it->target)) {
      if (IoResult removed = remove_as_spelt(it->target); !removed) return removed;
    }
    if (exists(it->working)) {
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
    if (!exists(r.working)) continue;
    if (exists(r.target) && !exists(r.aside)) {
      if (IoResult aside = rename_as_spelt(r.target, r.aside); !aside) return aside;
    }
  }
  for (const ChangePlan::Replacement& r : plan.replacements) {
    if (!exists(r.working)) continue;
    if (IoResult placed = rename_as_spelt(r.working, r.target); !placed) return placed;
  }
  // The new names on the disk before the replaced files go.
  for (const std::string& d : directories)
    if (IoResult synced = sync_directory_of(d); !synced) return synced;
  for (const ChangePlan::Replacement& r : plan.replacements) {
    if (!exists(r.aside) || !exists(r.target)) continue;
    if (IoResult removed = remove_as_spelt(r.aside); !removed) return removed;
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
  if (IoResult removed = remove_as_spelt(path); !removed) return removed;
  return sync_directory_of(path);
}

// The outcome noted at the trusted end of the change file (anything after
// it cut away first), the file synced before and after.
IoResult note_outcome(const std::string& path, const ChangeContents& contents, ChangeRecovery::Outcome outcome) {
  RecordFile change;
  if (IoResult opened = change.open_as_spelt(path, "rb+"); !opened) return opened;
  IoResult done;
  if (contents.size > contents.trusted_end) done = change.truncate(contents.trusted_end);
  if (done) done = change.sync();
  const std::vector<unsigned char> part =
      small_part(ChangePart::outcome, {static_cast<unsigned char>(outcome == ChangeRecovery::Outcome::undone ? 1 : 2)},
                 {contents.nonce, static_cast<std::uint64_t>(contents.trusted_end)});
  if (done) done = change.write_at(contents.trusted_end, part.data(), part.size());
  if (done) done = change.sync();
  return first_failure(done, change.close());
}

// A path of the plan the recovery may act on: within the scope, and an
// ordinary file or nothing, never a link.
bool allowed(const std::string& path, const ChangeScope& scope) { return scope.allows(path) && !is_link(path); }

// Every path the plan names allowed.
bool within(const ChangePlan& plan, const ChangeScope& scope) {
  for (const ChangePlan::File& f : plan.files)
    if (!allowed(f.path, scope)) return false;
  for (const ChangePlan::Replacement& r : plan.replacements)
    if (!allowed(r.target, scope) || !allowed(r.working, scope) || !allowed(r.aside, scope)) return false;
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
  if (!is_ordinary_file(there)) return {};
  return remove_change_file(there);
}

ChangeRecovery recover_change(const std::string& path, const ChangeScope& scope, RecoveryDirection direction,
                              AfterRecovery after) {
  using Outcome = ChangeRecovery::Outcome;
  ChangeRecovery result;
  const std::string there = resolve_path(path);
  // A link at the change file's name is no change file of the suite's,
  // and nothing is done through it.
  if (is_link(there)) {
    result.outcome = Outcome::refused;
    return result;
  }
  if (!is_ordinary_file(there)) return result;
  RecordFile change;
  if (IoResult opened = change.open_as_spelt(there, "rb"); !opened) {
    result.outcome = Outcome::not_put_back;
    result.failure = opened;
    return result;
  }
  // Read only: its close changes nothing.
  const auto fail = [&](Outcome outcome, IoResult failure = {}) {
    static_cast<void>(change.close());
    result.outcome = outcome;
    result.failure = std::move(failure);
    return result;
  };
  long size = 0;
  if (IoResult sized = change.size(size); !sized) return fail(Outcome::not_put_back, sized);
  Beginning beginning = Beginning::ours;
  if (IoResult read = read_beginning(change, size, beginning); !read) return fail(Outcome::not_put_back, read);
  if (beginning != Beginning::ours) return fail(Outcome::refused);
  ChangeContents contents;
  if (IoResult read = read_contents(change, contents); !read) return fail(Outcome::not_put_back, read);
  if (contents.trust == Trust::damaged) return fail(Outcome::refused);
  if (!contents.sealed) {
    // Nothing was written under a plan that no seal covers.
    static_cast<void>(change.close());
    if (IoResult removed = remove_change_file(there); !removed) return fail(Outcome::not_put_back, removed);
    return result;
  }
  if (!within(contents.plan, scope)) return fail(Outcome::refused);
  result.kind = contents.plan.kind;
  Outcome outcome = contents.noted;
  IoResult done;
  if (outcome == Outcome::none) {
    const bool finish =
        direction == RecoveryDirection::as_planned && (contents.decided || contents.plan.finish_on_recovery);
    std::set<std::string> directories;
    if (finish) {
      done = finish_replacements(contents.plan, directories);
      // Files the change made for its own use go in either case.
      for (const ChangePlan::File& f : contents.plan.files)
        if (done && f.old_size < 0 && exists(f.path)) {
          done = remove_as_spelt(f.path);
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
    outcome = finish ? Outcome::finished : Outcome::undone;
  }
  static_cast<void>(change.close());  // only read
  // The line that tells the outcome is still to come: the file keeps it
  // until then. Should the note fail, the file goes as it always could.
  const bool noted = done && after == AfterRecovery::note &&
                     (contents.noted != Outcome::none || note_outcome(there, contents, outcome).ok());
  if (done && !noted) done = remove_change_file(there);
  if (!done) return fail(Outcome::not_put_back, done);
  result.outcome = outcome;
  return result;
}

}  // namespace console
