// The payment slip at the end of a reminder letter for a home-currency
// account: 24 rows laid out for a pre-printed two-part form (receipt on the
// left, payment part on the right) with the payee, the debtor's account
// number, the date, the company's lines, the open amount in units and
// hundredths, the debtor's info line and address and two coding lines
// taken as stored from the payee record.
#pragma once
#include <string>

#include "reminders/reminder_run.h"

namespace plomet {

constexpr int kSlipLineCount = 24;

// Writes the slip to the run's printout. The payee parts are printed with bit 2
// of letter_options (the payee record of the run), the company lines with
// bit 3; the amount is the letter's debit_sum - credit_sum.
void print_payment_slip(const ReminderRun& run);

// The open amount written with "%12.2lf", split into its units (the text
// without its last three characters) and hundredths (its last two).
struct SlipAmount {
  std::string units;
  std::string hundredths;
};
SlipAmount split_slip_amount(double amount);

}  // namespace plomet
