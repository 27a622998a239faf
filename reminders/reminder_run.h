// The reminder run (menu items 1 and 2): a short dialog (view, date range,
// payee, account prefix), then every customer account with an open debit
// balance: its unsettled entries in the date range on screen with running
// sums, or, on the printer, as the posting lines of its reminder letter.
#pragma once
#include <cstdint>
#include <string>

#include "app/printout.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "reminders/reminder_files.h"

namespace plomet {

// What one run works with; the letter and the payment slip read it too.
struct ReminderRun {
  bool printing = false;       // item 2
  bool currency_view = false;  // the view key was the first letter of line 34
  records::PackedDate from_date = 0;  // 0 = open
  records::PackedDate to_date = 0;
  int payee_slot = 0;   // address record of the payee, 0 = none
  std::string filter;   // prefix of the account number, empty = all

  records::AccountRecord account{};  // the account being reminded
  std::int32_t reminder_account = 0;
  int address_slot = 0;  // its address record, 0 = none

  // Home-currency amounts of the entries shown on the debit / credit side,
  // and the same entries' side amounts.
  double debit_sum = 0;
  double credit_sum = 0;
  double debit_currency_sum = 0;
  double credit_currency_sum = 0;
  int shown_count = 0;

  int line_counter = 0;  // of the letter being printed

  // The payee's record, read when it was chosen.
  AddressRecord payee{};
  // The opening and closing texts of the letter, read before it begins.
  TextBlock opening_text{};
  TextBlock closing_text{};
};

// Menu items 1 (on screen) and 2 (printed).
void run_reminders(app::ReportTo to);

// An account is reminded when its debit total exceeds its credit total by
// more than 0.01 (compared to the cent) and, with a filter, its number
// written as "%ld" begins with the filter.
bool account_is_reminded(const records::AccountRecord& account, const std::string& filter);

// Whether an entry of the chain is shown: not settled and within the dates.
bool entry_in_run(const ReminderRun& run, const records::JournalRecord& entry);

// Adds an entry to the running sums by the side on which the reminded
// account stands (nothing when it stands on neither).
void add_to_sums(ReminderRun& run, const records::JournalRecord& entry);

}  // namespace plomet
