// The end of the trial balance: the account classes listed by report
// section 1 to 5, each section closed by a total row with its label (profit
// or loss for sections 1 and 2), the grand total of the listed classes and
// the balance check. Item 4 also prints it on one page and ends the job.
#pragma once

namespace tresk {

void show_balance_summary();

}  // namespace tresk
