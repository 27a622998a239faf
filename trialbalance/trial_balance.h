// The trial balance (menu items 3 on screen and 4 on screen and printer):
// the three questions and the layout, then one detail pass per account
// class over the accounts file in number-text order, with total rows for
// sub-groups (three-digit headers), groups (two-digit headers) and the
// class, and at the end the summary by report section.
#pragma once

#include "app/printout.h"

namespace tresk {

void run_trial_balance(app::ReportTo to);

}  // namespace tresk
