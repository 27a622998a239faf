/*
 * Applies one journal entry to a fixture's account records as posting would, debit side first and
 * credit side second, each found by number and skipped when the fixture holds no such account.
 */
#include "support/booked_totals.h"

namespace test_support {

void add_to_totals(CompanyFixture& books, const records::JournalRecord& entry) {
  if (auto* debit = books.account(entry.debit_account)) {
    debit->debit_total += entry.amount;
    debit->debit_total_cur += entry.debit_side_amount;
    debit->monthly_movement[0] += static_cast<float>(entry.amount);
    debit->last_debit_date = entry.entry_date;
    ++debit->movement_count;
  }
  if (auto* credit = books.account(entry.credit_account)) {
    credit->credit_total += entry.amount;
    credit->credit_total_cur += entry.credit_side_amount;
    // Credit lowers the January figure, so an entry naming one account on both sides leaves that
    // figure unchanged while both totals grow and the count rises by two.
    credit->monthly_movement[0] -= static_cast<float>(entry.amount);
    credit->last_credit_date = entry.entry_date;
    ++credit->movement_count;
  }
}

}  // namespace test_support
