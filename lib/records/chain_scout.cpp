#include "records/chain_scout.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace records {

namespace {

// Records far apart are each a walk of the page tables away, which holds
// up the processor until it is done, however early the record is asked
// for; asked for together, the walks overlap. So the scout steps all its
// walks in one round, each reading a record asked for in the round before
// and asking for the next, and the records ahead of the report are asked
// for a batch at a time.
//
// Walks of the scout at a time.
constexpr std::size_t kWalks = 8;
// Scout steps for each entry the report reads: ahead of the report, which
// reads one.
constexpr std::size_t kStepsPerEntry = 2;
// The report's records asked for at a time, a batch ahead of it.
constexpr std::size_t kFetchBatch = 8;

// The head of an entry, up to its amount: the accounts and the links its
// chains run through.
JournalRecord chain_head(const unsigned char* bytes) {
  JournalRecord head;
  std::memcpy(&head, bytes, offsetof(JournalRecord, amount));
  return head;
}

}  // namespace

ChainScout::ChainScout(const RecordCache& journal, std::int32_t last_index, int first, int end, ChainSource source)
    : journal_(journal), last_index_(last_index), next_k_(first), end_(end), source_(std::move(source)) {
  walks_.reserve(kWalks);
}

void ChainScout::fetch(std::int32_t entry, int lines) const {
  const unsigned char* bytes = journal_.held_bytes(entry);
  if (!bytes) return;
  for (int line = 0; line < lines; ++line) __builtin_prefetch(bytes + line * 64);
}

ChainScout::Notes* ChainScout::notes_of(int k) {
  for (Notes& n : notes_)
    if (n.k == k) return &n;
  return nullptr;
}

void ChainScout::start_walks() {
  while (walks_.size() < kWalks && kept_ < kKeptEntries && next_k_ < end_) {
    const int k = next_k_++;
    std::optional<ChainWalk> chain = source_(k);
    if (!chain) continue;
    const std::int32_t first =
        chain->start != 0 ? chain->start
                          : (chain->direction == ChainDirection::forward ? chain->first_entry : chain->last_entry);
    if (first < 1 || first > last_index_ || !journal_.held_bytes(first)) continue;
    Notes& notes = notes_.emplace_back();
    notes.k = k;
    walks_.push_back(Walk{&notes, *chain, first, 0});
    fetch(first, 1);
  }
}

bool ChainScout::step(Walk& w) {
  const unsigned char* bytes = journal_.held_bytes(w.entry);
  if (!bytes) return false;
  const JournalRecord head = chain_head(bytes);
  w.notes->entries.push_back(w.entry);
  ++kept_;
  ++w.steps;
  // The report's walk: the side rule, then its ends.
  const ChainSide side = chain_side(head, w.chain.account);
  if (side == ChainSide::none) return false;
  const bool forward = w.chain.direction == ChainDirection::forward;
  const std::int32_t next = chain_link(head, side, w.chain.direction);
  const std::int32_t chain_end = forward ? w.chain.last_entry : w.chain.first_entry;
  if (w.entry == chain_end || next < 1 || next > last_index_ || w.steps >= last_index_) return false;
  if (forward ? next > chain_end : next < chain_end) return false;
  w.entry = next;
  fetch(next, 1);
  return true;
}

void ChainScout::begin_walk(int k, std::int32_t start) {
  // The notes of the accounts before k are done with, and so are the
  // scout's walks on them.
  while (!notes_.empty() && notes_.front().k < k) {
    const Notes* done = &notes_.front();
    std::erase_if(walks_, [done](const Walk& w) { return w.notes == done; });
    kept_ -= done->entries.size();
    notes_.pop_front();
  }
  // The scout lags behind the report: it goes on from this account.
  if (notes_.empty() && next_k_ < k) next_k_ = k;
  start_walks();
  current_ = notes_of(k);
  place_ = 0;
  following_ = current_ != nullptr;
  if (following_ && start != 0) {
    const auto& e = current_->entries;
    const auto at = std::find(e.begin(), e.end(), start);
    following_ = at != e.end();
    place_ = static_cast<std::size_t>(at - e.begin());
  }
  if (following_) fetch_batch(place_, 2 * kFetchBatch);
}

void ChainScout::fetch_batch(std::size_t from, std::size_t count) const {
  const auto& e = current_->entries;
  for (std::size_t i = from; i < std::min(e.size(), from + count); ++i) fetch(e[i], 2);
}

void ChainScout::reached(std::int32_t entry) {
  if (following_) {
    const auto& e = current_->entries;
    if (place_ < e.size() && e[place_] == entry) {
      ++place_;
      if (place_ % kFetchBatch == 0) fetch_batch(place_ + kFetchBatch, kFetchBatch);
    } else {
      // The report's walk has caught up with the scout's on this chain, or
      // left it: the scout's walk there has nothing more to give.
      following_ = false;
      const Notes* notes = current_;
      std::erase_if(walks_, [notes](const Walk& w) { return w.notes == notes; });
      start_walks();
    }
  }
  due_ += kStepsPerEntry;
  if (due_ >= std::max(walks_.size(), std::size_t{1})) scout_round();
}

void ChainScout::scout_round() {
  due_ = 0;
  // While the notes are full, only the walk on the report's own chain goes
  // on.
  const bool full = kept_ >= kKeptEntries;
  std::size_t ended = 0;
  for (Walk& w : walks_) {
    if (full && w.notes != current_) continue;
    if (!step(w)) {
      w.notes = nullptr;
      ++ended;
    }
  }
  if (ended == 0) return;
  std::erase_if(walks_, [](const Walk& w) { return w.notes == nullptr; });
  start_walks();
}

}  // namespace records
