#include "console/change_judging.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/record_file.h"

namespace console {

const unsigned char* MemoryBytes::bytes(long at, std::size_t n) {
  if (at < 0 || n > kChangeBytesPiece || static_cast<std::size_t>(at) + n > size_) {
    failure_ = IoResult::failure(IoCall::read, "change file in memory", EINVAL);
    return nullptr;
  }
  return data_ + at;
}

ChangeFileBytes::ChangeFileBytes(RecordFile& file) : file_(file) {
  failure_ = file_.size(size_);
  if (failure_) piece_.resize(static_cast<std::size_t>(std::min<long>(size_, kChangeBytesPiece)));
}

const unsigned char* ChangeFileBytes::bytes(long at, std::size_t n) {
  const long want = static_cast<long>(n);
  if (!failure_ || at < 0 || n > kChangeBytesPiece || at + want > size_) {
    if (failure_) failure_ = IoResult::failure(IoCall::read, file_.path(), EINVAL);
    return nullptr;
  }
  if (at >= piece_at_ && at + want <= piece_at_ + piece_size_) return piece_.data() + (at - piece_at_);
  const long piece = static_cast<long>(piece_.size());
  const long start = at < piece_at_ ? std::max(0L, at + want - piece) : at;
  const long length = std::min(piece, size_ - start);
  long got = 0;
  failure_ = file_.read_at(start, piece_.data(), static_cast<std::size_t>(length), got);
  if (failure_ && got != length) failure_ = IoResult::past_end_of(file_.path());
  if (!failure_) {
    piece_size_ = 0;
    return nullptr;
  }
  piece_at_ = start;
  piece_size_ = length;
  return piece_.data() + (at - start);
}

namespace {

// Reads a change file's parts from the start, as change_file.h says.
class Judge {
 public:
  explicit Judge(ChangeBytes& bytes) : bytes_(bytes), size_(bytes.size()) {}

  Judgement run() {
    Step step = beginning();
    while (step == Step::go_on && at_ < size_) step = next_part();
    if (step == Step::damaged) return {Verdict::damaged, {}};
    if (step == Step::not_ours) return {Verdict::not_a_change_file, {}};
    if (step == Step::unreadable) return {Verdict::unreadable, {}};
    if (!sealed_) return {Verdict::nothing_relied_on, {}};
    regions_.resize(sealed_regions_);
    found_.regions = std::move(regions_);
    found_.size = size_;
    return {Verdict::trusted, std::move(found_)};
  }

 private:
  enum class Step { go_on, cut_short, damaged, not_ours, unreadable };
  enum class Twin { whole, none, another_seal };

  // A file begins with a head's first bytes, or with zeros where a write
  // never reached the disk.
  Step beginning() {
    if (size_ == 0) return Step::go_on;
    const std::size_t n = static_cast<std::size_t>(std::min<long>(size_, 4));
    const unsigned char* first = bytes_.bytes(0, n);
    if (!first) return Step::unreadable;
    unsigned char mark[4];
    put_u32(mark, kPartMark);
    if (n == 4 && std::any_of(std::begin(kEarlierPartMarks), std::end(kEarlierPartMarks),
                              [&](std::uint32_t m) { return get_u32(first) == m; }))
      return Step::not_ours;
    const bool zeros = std::all_of(first, first + n, [](unsigned char b) { return b == 0; });
    return zeros || std::memcmp(first, mark, n) == 0 ? Step::go_on : Step::not_ours;
  }

  // The part at at_: taken when whole at its place, else the break.
  Step next_part() {
    const long left = size_ - at_;
    if (left < static_cast<long>(kChangePartHead + kChangePartTail)) return broken();
    const unsigned char* head = bytes_.bytes(at_, kChangePartHead);
    if (!head) return Step::unreadable;
    PartHead h;
    if (!read_part_head(head, h) || h.stamp.place != static_cast<std::uint64_t>(at_)) return broken();
    const std::size_t length = part_length(h);
    if (length == 0 || static_cast<long>(length) > left) return broken();
    const unsigned char* part = bytes_.bytes(at_, length);
    if (!part) return Step::unreadable;
    const std::size_t body = length - kChangePartHead - kChangePartTail;
    if (read_part_tail(part + length - kChangePartTail) != part_checksum(part, part + kChangePartHead, body))
      return broken();
    return take(h, part + kChangePartHead);
  }

  // A whole part, in its place among the others.
  Step take(const PartHead& h, const unsigned char* body) {
    const std::size_t size = static_cast<std::size_t>(h.body_size);
    if (!planned_) {
      if (h.part != ChangePart::plan || !read_plan(body, size, found_.plan)) return Step::damaged;
      planned_ = true;
      found_.nonce = h.stamp.nonce;
    } else if (h.stamp.nonce != found_.nonce || h.part == ChangePart::plan || outcome_sealed_ ||
               (outcome_ != NotedOutcome::none && h.part != ChangePart::seal)) {
      return Step::damaged;
    } else if (h.part == ChangePart::seal) {
      if (size != kSealBody) return Step::damaged;
      return first_copy(get_u64(body));
    } else if (h.part == ChangePart::region) {
      if (!region(body, size)) return Step::damaged;
    } else if (h.part == ChangePart::decision) {
      decision_ = true;
    } else if (!outcome(body, size)) {
      return Step::damaged;
    }
    ++parts_;
    at_ += static_cast<long>(kChangePartHead + size + kChangePartTail);
    return Step::go_on;
  }

  // A region of a file the plan writes in place, within its old size.
  bool region(const unsigned char* body, std::size_t size) {
    if (size < kRegionPartHead || get_u32(body + 4) != 0) return false;
    const std::uint32_t file = get_u32(body);
    const std::uint64_t offset = get_u64(body + 8);
    const std::uint64_t bytes = size - kRegionPartHead;
    if (file >= found_.plan.files.size()) return false;
    const long old_size = found_.plan.files[file].old_size;
    if (old_size < 0 || offset > static_cast<std::uint64_t>(old_size) ||
        bytes > static_cast<std::uint64_t>(old_size) - offset)
      return false;
    regions_.push_back({file, static_cast<std::uint32_t>(bytes), static_cast<long>(offset),
                        at_ + static_cast<long>(kChangePartHead + kRegionPartHead)});
    return true;
  }

  // An outcome comes right after a seal of the change's own parts.
  bool outcome(const unsigned char* body, std::size_t size) {
    if (!sealed_ || at_ != found_.note_at || size != 1 || (body[0] != 1 && body[0] != 2)) return false;
    outcome_ = static_cast<NotedOutcome>(body[0]);
    return true;
  }

  // The first copy of a seal pair, whole: its count right, its twin whole
  // or broken, never another seal.
  Step first_copy(std::uint64_t count) {
    if (count != parts_) return Step::damaged;
    if (twin_at(at_ + static_cast<long>(kSealPart)) == Twin::another_seal) return Step::damaged;
    return pair_holds();
  }

  // A part that is not whole at at_: the first copy of a pair whose twin
  // decides, or the break (damage when a seal stands after it).
  Step broken() {
    if (planned_ && twin_at(at_ + static_cast<long>(kSealPart)) == Twin::whole) return pair_holds();
    return seal_from(at_);
  }

  // What stands where the twin of a first copy at at_ belongs.
  Twin twin_at(long at) {
    if (at + static_cast<long>(kSealPart) > size_) return Twin::none;
    const unsigned char* bytes = bytes_.bytes(at, kSealPart);
    PartHead h;
    std::uint64_t count = 0;
    if (!bytes || !read_seal(bytes, h, count) || h.stamp.nonce != found_.nonce) return Twin::none;
    return h.stamp.place == static_cast<std::uint64_t>(at) && count == parts_ + 1 ? Twin::whole : Twin::another_seal;
  }

  // The seal pair at at_ holds: everything before it was relied on.
  Step pair_holds() {
    parts_ += 2;
    at_ += static_cast<long>(kSealPair);
    if (outcome_ != NotedOutcome::none) {
      outcome_sealed_ = true;
      const bool agrees = (outcome_ == NotedOutcome::finished) == found_.finishes();
      found_.noted = agrees ? outcome_ : NotedOutcome::none;
      return Step::go_on;
    }
    sealed_ = true;
    sealed_regions_ = regions_.size();
    found_.decided = decision_;
    found_.note_at = at_;
    found_.parts_before_note = parts_;
    return Step::go_on;
  }

  // Damaged when a whole seal of the change (of any change before its plan
  // is read) stands anywhere from `from` on, whatever place it claims; cut
  // short otherwise. Only seal-sized candidates are checked, each byte of
  // the file looked at about once.
  Step seal_from(long from) {
    unsigned char mark[4];
    put_u32(mark, kPartMark);
    constexpr long kSeal = static_cast<long>(kSealPart);
    for (long at = from; at + kSeal <= size_;) {
      const long n = std::min<long>(static_cast<long>(kChangeBytesPiece), size_ - at);
      const unsigned char* piece = bytes_.bytes(at, static_cast<std::size_t>(n));
      if (!piece) return Step::unreadable;
      const unsigned char* end = piece + (n - kSeal + 1);
      for (const unsigned char* c = piece; c < end; ++c) {
        c = static_cast<const unsigned char*>(std::memchr(c, mark[0], static_cast<std::size_t>(end - c)));
        if (!c) break;
        PartHead h;
        std::uint64_t count = 0;
        if (std::memcmp(c, mark, sizeof mark) == 0 && read_seal(c, h, count) &&
            (!planned_ || h.stamp.nonce == found_.nonce))
          return Step::damaged;
      }
      at += n - kSeal + 1;
    }
    return Step::cut_short;
  }

  ChangeBytes& bytes_;
  const long size_;
  long at_ = 0;
  std::uint64_t parts_ = 0;
  bool planned_ = false;
  bool decision_ = false;  // read, sealed or not
  bool sealed_ = false;    // a seal of the change's own parts holds
  NotedOutcome outcome_ = NotedOutcome::none;
  bool outcome_sealed_ = false;
  std::vector<KeptRegion> regions_;  // read, sealed or not
  std::size_t sealed_regions_ = 0;
  ChangeContents found_;
};

}  // namespace

Judgement judge_change(ChangeBytes& bytes) { return Judge(bytes).run(); }

}  // namespace console
