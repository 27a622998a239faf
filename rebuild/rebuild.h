// Menu item 1: the rebuild of every account's totals, month figures,
// movement count and chain from the journal, after the journal is
// compacted; it clears the journal's archive state.
#pragma once

namespace fespo {

// 0 when every entry was posted; -1 when an entry stopped it (its stop box
// was shown and nothing was changed), a file could not be read or written
// (a message was shown) or memory ran out.
[[nodiscard]] int rebuild_accounts_from_journal();

}  // namespace fespo
