// The journal browser (menu item 2): the journal around an entry number
// the user types, moved through line by line or a page at a time. Under
// the correction (menu item 3) the same browser picks the entry to
// correct and also changes an entry's marks and VAT code in place and
// inserts an empty entry.
#pragma once

namespace journal {

// The browser looks (menu item 2) or picks the entry to correct (menu
// item 3, which also changes marks and VAT codes and inserts entries).
enum class BrowserUse { looking, correction };

// Asks for an entry number (offering selected_entry) and shows the twelve
// entries up to it, the chosen one on row H-9 in colour 1006. Returns -1
// when left with Esc, else the chosen entry number (Enter; End outside
// the correction), which is then in selected_entry and in current_entry.
// An entry that cannot be read ends it (-1) with the read-failure message:
// a row left blank or a stale entry must not pass for the journal.
[[nodiscard]] int browse_journal(BrowserUse use);

}  // namespace journal
