// The orders the journal can be sorted in. The sorts work on the entries'
// keys and their places (eight bytes an entry): keyed[1] to keyed[n] for
// entries 1 to n, the header never moving. The Shell sort exchanges them
// exactly as the sort on the file exchanges entries, so that entries with
// equal keys end in the same places; the stable date order keeps entries
// of one date in their old order. What a sort leaves in keyed[i].place is
// the entry that goes to place i.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "console/large_buffer.h"
#include "records/journal_record.h"

namespace fespo {

// A sort key: compared as an unsigned 32-bit number.
using JournalKey = std::uint32_t (*)(const records::JournalRecord& entry);

// The entry's date (a packed date compares in date order).
std::uint32_t date_key(const records::JournalRecord& entry);
std::uint32_t document_key(const records::JournalRecord& entry);

enum class SortDirection { ascending, descending };

// An entry's key and its place in the journal.
struct KeyedEntry {
  std::uint32_t key;
  std::int32_t place;
};
// keyed[0] is not used.
using KeyedEntries = std::vector<KeyedEntry, console::LargeAllocator<KeyedEntry>>;

// Called after every exchange with the number of exchanges so far, up to
// the sort's report limit.
using ExchangeHandler = std::function<void(long exchanges)>;

// Shell sort of keyed[1] to keyed[n]: the gap halves from n / 2 down to 1,
// each gap made odd (an even gap g steps by g + 1); an entry walks back
// while it and the one a step before it are out of order, so that equal
// keys never move. Returns the number of exchanges. The handler hears of
// every exchange up to `report_limit` of them (a progress over a range has
// nothing to show past its end; a journal far from its order needs many
// times more exchanges than it has entries).
long shell_sort_keys(KeyedEntries& keyed, int n, SortDirection direction, const ExchangeHandler& on_exchange = {},
                     long report_limit = std::numeric_limits<long>::max());

// keyed[1] to keyed[n] in ascending key order, equal keys in their old
// order: the order an insertion sort gives. True when any entry moved.
bool stable_sort_keys(KeyedEntries& keyed, int n);

}  // namespace fespo
