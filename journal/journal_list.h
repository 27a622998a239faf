// Menu items 4 and 5: the journal list on the screen and on the printer.
// Fourteen prompts choose the entries; the list shows them in file order
// with running counts and sums, pausing after every screen page, or
// prints them on pages with the list's own header.
#pragma once

#include "app/printout.h"

namespace journal {

// Menu item 4 (screen) or 5 (printer): the prompts, then the list and its
// summary. Esc at a prompt or at a screen pause ends it at once.
void list_journal(app::ReportTo to);

// The two detail rows of current_entry at the cursor: the chain links of
// both sides, the VAT rate and amount, and both side currencies with
// their amounts. They fill exactly two rows of 96 columns.
void show_journal_detail_line();

}  // namespace journal
