// The operations of the chart-of-accounts program's menu bar.
#pragma once

#include "app/program_end.h"
#include "app/printout.h"

namespace voridi {

// The account browser views the accounts (item 2) or also edits, deletes
// and sets codes (item 3).
enum class BrowserUse { viewing, editing };

// Item 1: new accounts appended at the end of the file, one after another.
void append_accounts();
// Items 2 and 3: the account browser.
void browse_accounts(BrowserUse use);
// Items 4 and 5: the account list on the screen or the printer.
void list_accounts(app::ReportTo to);
// Item 7: the sort pick list.
void sort_menu();
// Item 11: the utilities pick list; the program's end when the set-count
// utility left an accounts file that cannot be read.
app::ProgramEnd account_utilities_menu();
// The set-count utility (also run at start when the header cannot be read);
// the program's end when the accounts file cannot be read afterwards.
app::ProgramEnd set_account_count();
void zero_account_totals();

}  // namespace voridi
