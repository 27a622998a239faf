// The screen rows of the reminder run's entry list, written at the cursor
// into the list's text window (78 columns, so each row wraps to the next).
#pragma once
#include <cstdint>

#include "records/journal_record.h"
#include "reminders/reminder_run.h"

namespace plomet {

// One entry as a screen row: date, debit and credit account, document,
// text, currency, the amount in the column of the reminded account's side
// and the record number, each in its text colour. Adds the entry to the
// run's sums. Text colour 1010 afterwards.
void show_posting_line(ReminderRun& run, std::int32_t entry_number, const records::JournalRecord& entry);

// The entry's currency row of the currency view: the side's currency code
// and side amount (without decimals for a currency whose rate exceeds 99).
void show_posting_currency_line(const ReminderRun& run, const records::JournalRecord& entry);

// The decimals of an amount in currency `index`: none when the currency's
// rate in the company's currency table exceeds 99, else two.
int currency_decimals(int index);

// The format of an amount in currency `index`, 13 or 15 wide: without
// decimals ("%13.0lf") when the currency's rate in the company's currency
// table exceeds 99, else with two ("%13.2lf").
const char* currency_amount_format(int index, int width);

}  // namespace plomet
