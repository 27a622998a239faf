// The correction (menu item 3): behind the company's operations password,
// entries are picked in the journal browser, taken out of their accounts'
// totals, edited again in the entry form and posted again.
#pragma once

namespace journal {

// Asks for the operations password (a wrong one ends silently), then
// corrects one entry after another until the browser is left with Esc.
// An entry whose form is left with Esc is put back as it was, totals and
// all; a correction that changes an entry's account marks the journal for
// the rebuild (archive state 2), since the entry then still stands in its
// old accounts' chains.
void correct_entry();

}  // namespace journal
