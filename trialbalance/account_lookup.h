// Two lookups with the rows of the trial balance: the account query (one
// account by its number, items 1 and 2 alike) and the list of the accounts whose
// number begins with typed digits (item 5 on screen, item 6 also printed),
// with the total of the listed accounts.
#pragma once

#include "app/printout.h"

namespace tresk {

void show_account_balance();
int list_accounts_by_prefix(app::ReportTo to);

}  // namespace tresk
