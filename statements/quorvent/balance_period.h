// The period figures of the balance report. A period run empties the
// period figures (period_debit, period_credit and spare_text) of every
// account record, then reads the journal, adds every entry of the period to
// the period sums of its classes and sections and to the period figures of
// its accounts, which are summed in memory and written back once at the
// end, each record once. Every other byte of an account record stays as it
// was. A record that cannot be read or written stops the run, which
// returns the failed call for the report to say so: the period figures
// are then not complete, and the report is not shown as if they were.
#pragma once
#include <cstdint>

#include "console/record_file.h"
#include "records/account_index.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "statements/quorvent/quorvent_state.h"

namespace statements {

// Which journal entries belong to the period (0: no limit).
struct PeriodFilter {
  int month = 0;
  records::PackedDate from_date = 0;
  records::PackedDate to_date = 0;
  int journal_code = 0;
};

bool entry_in_period(const PeriodFilter& filter, const records::JournalRecord& entry);

// Empties the period figures of account records 1 to account_slot_count - 1
// (those before a record that cannot be read all the same). The first
// failed read or write.
console::IoResult reset_period_figures(console::RecordFile& accounts, const records::AccountIndex& index);

// Sums journal records 1 to journal_count - 1 of the period into `sums`
// (cleared first) and into the accounts' period figures, with the progress
// bar; the figures summed before a journal record that cannot be read are
// written all the same. The first failed read or write.
console::IoResult recompute_period(console::RecordFile& journal, int journal_count, console::RecordFile& accounts,
                                   const records::AccountIndex& index, const PeriodFilter& filter, BalanceSums& sums);

// The class digit of an account number for the sums: its first digit (0
// for the empty side), -1 for a number without one.
int sum_class_of(std::int32_t account_number);

// The section of class c in the company's active class map; -1 for a class
// or a section byte outside the sums.
int sum_section_of(int c);

}  // namespace statements
