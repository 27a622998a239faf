// The chart-of-accounts program's own frame pieces and the record access
// that every operation shares.
#pragma once

#include "app/company_change.h"
#include "console/io_result.h"

namespace voridi {

// Row 4 in colour 981: the column titles of the account rows.
void draw_account_column_titles();

// The accounts header: account_count := slot count - 1, state_word 1.
// False when the header could not be read or written (the message is
// shown and the header on file is as it was).
[[nodiscard]] bool update_accounts_header();
// The same without a message: -1, or the message line of the failure,
// the failed call in `failure`.
[[nodiscard]] int write_accounts_header(console::IoResult& failure);

// A change of the accounts file that writes more than one record (an
// account appended with the header's count, an account deleted, the
// totals zeroed), all or nothing (app/company_change.h).
class ChartChange : public app::CompanyChange {
 public:
  explicit ChartChange(app::ChangeKind kind);
  // Everything written put back, then message line `line` with the file
  // and the reason of the step noted (and, when the chart could not be
  // put back, the file not put back).
  void stop(int line);
};

// Record j of the accounts file into the account buffer / from it; a
// failed write shows its message.
console::IoResult read_account(int record);
console::IoResult write_account(int record);
// read_account for a record that is to be changed: a failed read shows its
// message, and the buffer must not be written back.
console::IoResult read_account_to_change(int record);

// The number of accounts as "%4d" at (x, H - row_from_bottom) in colour 978.
void show_account_count(int x, int row_from_bottom);

// The number of digits of an account number as "%ld" writes it.
int number_digits(long number);

}  // namespace voridi
