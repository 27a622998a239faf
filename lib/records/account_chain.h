// Account chains: every journal entry is linked into the chain of its debit
// account (prev_debit, next_debit) and of its credit account (prev_credit,
// next_credit); the account record holds the chain's first and last entry.
// A walk follows one account's chain from entry to entry. At each entry the
// side is found by the side rule: the debit links when the entry's debit
// account is the account, else the credit links when its credit account
// is, else the chain is broken there.
//
// A walk never runs away on a damaged file: a link outside 1..last_index, a
// record that cannot be read, or more steps than the journal has entries
// ends it as a broken chain.
#pragma once
#include <cstdint>
#include <functional>

#include "console/record_file.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/record_blocks.h"

namespace records {

enum class ChainSide { none, debit, credit };
enum class ChainDirection { forward, backward };

// The side on which `account` stands in an entry (debit tested first).
// Inline: every walk over a chain asks it of every entry.
inline ChainSide chain_side(const JournalRecord& entry, std::int32_t account) {
  if (entry.debit_account == account) return ChainSide::debit;
  if (entry.credit_account == account) return ChainSide::credit;
  return ChainSide::none;
}
// The next (forward) or previous (backward) link of that side; 0 for none.
inline std::int32_t chain_link(const JournalRecord& entry, ChainSide side, ChainDirection direction) {
  const bool forward = direction == ChainDirection::forward;
  switch (side) {
    case ChainSide::debit:
      return forward ? entry.next_debit : entry.prev_debit;
    case ChainSide::credit:
      return forward ? entry.next_credit : entry.prev_credit;
    case ChainSide::none:
      break;
  }
  return 0;
}

// Where a walk ends besides a link of 0 and a broken chain. "The chain's
// end" is last_entry going forward and first_entry going backward.
struct ChainEndRule {
  // The walk ends after the entry that is the chain's end.
  bool end_at_chain_end = true;
  // A link beyond the chain's end (above last_entry forward, below
  // first_entry backward) ends the walk.
  bool end_beyond_chain_end = false;
  // A link of 0 met before the chain's end counts as a broken chain.
  bool zero_link_before_end_breaks = false;
};

// One account's chain and how to walk it.
struct ChainWalk {
  std::int32_t account = 0;
  std::int32_t first_entry = 0;
  std::int32_t last_entry = 0;
  ChainDirection direction = ChainDirection::forward;
  // The entry to start at; 0 starts at first_entry (forward) or last_entry
  // (backward).
  std::int32_t start = 0;
  ChainEndRule rule{};
};

// The chain of an account record.
ChainWalk account_chain(const AccountRecord& account, ChainDirection direction = ChainDirection::forward);

enum class ChainWalkStatus {
  complete,  // the chain was walked to its end (or is empty)
  stopped,   // the visitor asked to stop
  broken,    // the walk met a fault, see ChainBreak
};

enum class ChainBreak {
  none,
  names_neither_side,  // the entry names the account on neither side
  link_out_of_range,   // a link outside 1..last_index
  read_failed,         // the entry could not be read (see read_failure)
  too_many_steps,      // more steps than last_index: the links loop
  zero_link_before_end,  // a link of 0 before the chain's end (by the rule)
};

struct [[nodiscard]] ChainWalkResult {
  ChainWalkStatus status = ChainWalkStatus::complete;
  ChainBreak fault = ChainBreak::none;
  // The entry where a broken walk ended (the entry read, or the link that
  // could not be followed), or the last entry visited otherwise; 0 when
  // nothing was visited.
  std::int32_t entry = 0;
  // Entries read and visited.
  int steps = 0;
  // The failed read of a walk that ended with read_failed.
  console::IoResult read_failure;

  bool broken() const { return status == ChainWalkStatus::broken; }
};

// Called for every entry read, in walk order, before the next link is
// taken: the entry's record number, the record and the account's side in
// it (none for an entry that names neither side; the walk then ends
// broken). Return false to stop the walk.
using ChainVisitor = std::function<bool(std::int32_t entry, const JournalRecord& record, ChainSide side)>;

// Walks a chain through the journal, whose entries are records 1 to
// last_index. A report that walks many chains passes one cache for all of
// them; the file form reads through a cache of its own.
ChainWalkResult walk_chain(RecordCache& journal, std::int32_t last_index, const ChainWalk& walk,
                           const ChainVisitor& visit);
ChainWalkResult walk_chain(console::RecordFile& journal, std::int32_t last_index, const ChainWalk& walk,
                           const ChainVisitor& visit);

}  // namespace records
