// Menu items 2, 3 and 6: the journal sorted by date (either direction),
// by date keeping the order of entries of one date, and by document number
// (either direction). Entries 1 to last_index are moved whole, links and
// all, so the chains are stale afterwards until the rebuild that the menu
// runs next; the header and the records after last_index stay as they
// are. The sorted journal replaces the old one in one step; a journal
// already in order is not written at all.
#pragma once

namespace fespo {

// Item 2: asks for the direction. 0 when the journal is sorted; -1 when the
// choice was left with Esc or the journal could not be read or written
// (the user was told, the journal is as it was).
[[nodiscard]] int sort_journal_by_date();

// Item 3, ascending only. 0 or -1 as above.
[[nodiscard]] int insertion_sort_journal_by_date();

// Item 6: descending when the key typed is the yes letter. 0 or -1 as
// above.
[[nodiscard]] int sort_journal_by_document();

}  // namespace fespo
