// The end of the trial balance: the account classes listed by report
// section 1 to 5, each section closed by a total row with its label (profit
// or loss for sections 1 and 2), the grand total of the listed classes and
// the balance check. Printed, it also goes on one page that ends the job.
#pragma once

#include "app/printout.h"

namespace tresk {

void show_balance_summary(app::ReportTo to);

}  // namespace tresk
