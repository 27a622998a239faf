// Fetching ahead for a report that walks the chains of many accounts one
// after the other (the ledger cards of all accounts).
//
// A chain is a list linked through the journal: a walk learns where its
// next entry lies only once it has read the entry, so on a large journal
// every step of one walk waits for memory, however early the next record
// is asked for. The chains of different accounts do not wait on each
// other. So the scout walks the chains of the accounts still to come,
// several at a time, each step on a record it asked for several steps
// before, and keeps the entries it met; while the report walks a chain
// the scout has been over, the records some entries ahead of it are
// fetched from those notes.
//
// The scout only fetches ahead: it never changes what the report reads or
// how its walk ends. It follows a chain as the report's walk does (the
// side rule, links of 0, a link outside the journal or beyond the chain's
// last entry end it) and stops wherever it is unsure; where its notes and
// the report's walk part, or the notes run out, the report's walk goes on
// with nothing fetched ahead. What it keeps is bounded: entries of a few
// dozen accounts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "records/account_chain.h"
#include "records/record_blocks.h"

namespace records {

class ChainScout {
 public:
  // The chain of account k in the report's order, or nothing for an
  // account the report does not walk.
  using ChainSource = std::function<std::optional<ChainWalk>(int k)>;

  // Entries kept in all notes before the scout waits for the report, but
  // for those of the chain the report walks: so few that the records the
  // scout read are still at hand (in the caches, their pages in the
  // processor's translation buffers) when the report comes to them.
  static constexpr std::size_t kKeptEntries = 2048;

  // journal: the report's reader, which holds the journal in memory (a
  // scout over a journal that is not held fetches nothing); the report
  // walks the chains of accounts first to end - 1, in this order.
  ChainScout(const RecordCache& journal, std::int32_t last_index, int first, int end, ChainSource source);

  // The report begins a walk of the chain of account k (a walk of its own
  // chain may come more than once), at entry `start` (0: the chain's
  // start). Accounts before k are done with.
  void begin_walk(int k, std::int32_t start);
  // The report's walk has read `entry`: the records ahead of it are
  // fetched, and the scout walks on.
  void reached(std::int32_t entry);
  // Entries in the scout's notes.
  std::size_t noted() const { return kept_; }

 private:
  // The scout's notes on the chain of one account.
  struct Notes {
    int k = 0;
    std::vector<std::int32_t> entries;  // in walk order
  };
  // One walk of the scout: its chain, where it is (an entry asked for and
  // not read yet), its steps.
  struct Walk {
    Notes* notes;
    ChainWalk chain;
    std::int32_t entry;
    std::int32_t steps;
  };

  // Starts walks on the next accounts while there is room for notes.
  void start_walks();
  // One step of every walk.
  void scout_round();
  // The records of entries from..from + count - 1 of the report's chain.
  void fetch_batch(std::size_t from, std::size_t count) const;
  // One step of walk w: reads its entry, notes it, asks for the next. False
  // when the walk has ended.
  bool step(Walk& w);
  void fetch(std::int32_t entry, int lines) const;
  Notes* notes_of(int k);

  const RecordCache& journal_;
  std::int32_t last_index_;
  int next_k_;
  int end_;
  ChainSource source_;
  std::deque<Notes> notes_;  // the accounts from the current one on
  std::vector<Walk> walks_;
  std::size_t due_ = 0;  // steps owed to the walks
  std::size_t kept_ = 0;  // entries in all notes
  // The report's walk: its account's notes and its place in them.
  Notes* current_ = nullptr;
  std::size_t place_ = 0;
  bool following_ = false;
};

}  // namespace records
