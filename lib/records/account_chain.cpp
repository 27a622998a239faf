/*
 * Builds a chain walk from an account record and follows that account's chain through the journal,
 * handing each entry to the visitor in walk order. The file overload makes a cache for this one
 * walk and passes it to the cache overload, which does the work. Before each read, a step checks
 * the link's range and a step budget of last_index. A looping or damaged chain therefore ends as
 * broken instead of running on.
 */
#include "records/account_chain.h"

#include <utility>

namespace records {

// Only the account and its chain ends are copied; start stays 0 and the rule keeps its defaults,
// so the walk begins at the end that matches the direction.
ChainWalk account_chain(const AccountRecord& account, ChainDirection direction) {
  ChainWalk walk;
  walk.account = account.account_number;
  walk.first_entry = account.first_entry;
  walk.last_entry = account.last_entry;
  walk.direction = direction;
  return walk;
}

ChainWalkResult walk_chain(console::RecordFile& journal, std::int32_t last_index, const ChainWalk& walk,
                           const ChainVisitor& visit) {
  RecordCache cache = journal_cache(journal);
  return walk_chain(cache, last_index, walk, visit);
}

ChainWalkResult walk_chain(RecordCache& journal, std::int32_t last_index, const ChainWalk& walk,
                           const ChainVisitor& visit) {
  const bool forward = walk.direction == ChainDirection::forward;
  // For example, with first_entry 5 and last_entry 40, a backward walk's end is 5.
  const std::int32_t chain_end = forward ? walk.last_entry : walk.first_entry;
  const auto beyond_end = [&](std::int32_t link) { return forward ? link > chain_end : link < chain_end; };
  const auto broken = [](ChainWalkResult&& result, ChainBreak fault, std::int32_t entry) {
    result.status = ChainWalkStatus::broken;
    result.fault = fault;
    result.entry = entry;
    return result;
  };

  ChainWalkResult result;
  std::int32_t entry = walk.start != 0 ? walk.start : (forward ? walk.first_entry : walk.last_entry);
  if (entry == 0) return result;  // an account without entries

  JournalRecord record{};
  while (true) {
    if (entry < 1 || entry > last_index) return broken(std::move(result), ChainBreak::link_out_of_range, entry);
    // Tested before the read: once steps equals last_index, every entry could have been visited
    // once, so one more step means the links revisit an entry.
    if (result.steps >= last_index) return broken(std::move(result), ChainBreak::too_many_steps, entry);
    if (console::IoResult read = journal.read(record, entry); !read) {
      result.read_failure = std::move(read);
      return broken(std::move(result), ChainBreak::read_failed, entry);
    }
    ++result.steps;
    // Set before the visitor runs, so a stopped walk reports the entry it stopped on.
    result.entry = entry;

    const ChainSide side = chain_side(record, walk.account);
    // The next entry is fetched while the visitor works on this one.
    if (side != ChainSide::none) journal.prefetch(chain_link(record, side, walk.direction));
    // The visitor also sees an entry that names neither side, before the walk ends broken on it.
    if (visit && !visit(entry, record, side)) {
      result.status = ChainWalkStatus::stopped;
      return result;
    }
    if (side == ChainSide::none) return broken(std::move(result), ChainBreak::names_neither_side, entry);
    if (walk.rule.end_at_chain_end && entry == chain_end) return result;

    const std::int32_t next = chain_link(record, side, walk.direction);
    if (next == 0) {
      if (walk.rule.zero_link_before_end_breaks && entry != chain_end)
        return broken(std::move(result), ChainBreak::zero_link_before_end, entry);
      return result;
    }
    // For example, going forward with last_entry 40, a next link of 52 ends the walk as complete
    // without reading 52.
    if (walk.rule.end_beyond_chain_end && beyond_end(next)) return result;
    entry = next;
  }
}

}  // namespace records
