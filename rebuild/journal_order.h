// The orders the journal can be sorted in, worked on entries held in
// memory: entries[1] to entries[n] (entries[0] is the header and never
// moves). The Shell sort exchanges entries exactly as the sort on the file
// does, so that entries with equal keys end in the same places; the stable
// date order keeps entries of one date in their old order.
#pragma once
#include <cstdint>
#include <functional>

#include "records/journal_record.h"

namespace fespo {

// A sort key: compared as an unsigned 32-bit number.
using JournalKey = std::uint32_t (*)(const records::JournalRecord& entry);

// The entry's date (a packed date compares in date order).
std::uint32_t date_key(const records::JournalRecord& entry);
std::uint32_t document_key(const records::JournalRecord& entry);

enum class SortDirection { ascending, descending };

// Called after every exchange with the number of exchanges so far.
using ExchangeHandler = std::function<void(long exchanges)>;

// Shell sort of entries 1 to n: the gap halves from n / 2 down to 1, each
// gap made odd (an even gap g steps by g + 1); an entry walks back while it
// and the one a step before it are out of order, so that equal keys never
// move. Returns the number of exchanges.
long shell_sort_journal(records::JournalRecord* entries, int n, JournalKey key, SortDirection direction,
                        const ExchangeHandler& on_exchange = {});

// Entries 1 to n in ascending date order, entries of one date in their old
// order: the order an insertion sort gives. True when any entry moved.
bool stable_sort_journal_by_date(records::JournalRecord* entries, int n);

}  // namespace fespo
