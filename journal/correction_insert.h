// Insert of an empty entry in front of an entry of the journal (the Ins
// key of the correction browser).
#pragma once

namespace journal {

// Moves entries c to last_index one record up and puts an empty entry at
// c: the old entry c's date, accounts, document number, currencies and
// marks, the text of message line 189, no amounts and no VAT. Every chain
// stays valid: the new entry stands in both chains of the moved entry,
// directly before it; every link to a moved entry and every account's
// chain end at or after c follows it (the first entry of a chain that
// began at c is now the new entry). Totals and the archive state are not
// touched; last_index grows by one. current_entry holds the new entry.
// 0, or -1 when a record could not be read or written: message line 210,
// and every record changed put back (journal, accounts and the journal's
// length as before); only when that fails too is the journal marked for
// the rebuild.
[[nodiscard]] int insert_empty_entry(int c);

}  // namespace journal
