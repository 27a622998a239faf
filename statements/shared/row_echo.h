// The screen rows of the entries while a run prints: put off, and only
// the last of them written when the screen is next used (ui::PutOffRows).
// An entry has one or two rows, drawn as the statement form has them.
#pragma once
#include <array>
#include <cstdint>

#include "records/company_record.h"
#include "records/journal_record.h"
#include "statements/shared/statement_form.h"
#include "ui/put_off_rows.h"

namespace statements {

class RowEcho {
 public:
  // rows: the height of the list window.
  RowEcho(const EntryRowsForm& form, int rows);

  // In place of show_first_row and show_second_row, for the entry in
  // state.entry; first_row adds it to the sums at once, and second_row
  // follows the first_row of the same entry.
  int first_row(int record, bool currency_mode);
  int second_row(bool currency_mode);

 private:
  // The rows of one entry, with what they are drawn from.
  struct Rows {
    records::JournalRecord entry;
    int record;
    std::int32_t account;
    double debit, credit, debit_cur, credit_cur;
    bool currency_mode;
    bool first, second;
  };
  void write_rows(ui::RowRing<Rows>& ring);
  Rows taken(int record, bool currency_mode, bool first) const;
  bool plain_entry(const records::JournalRecord& e) const;
  static void put_in_state(const Rows& r);

  const EntryRowsForm& form_;
  std::size_t window_rows_;
  std::array<bool, records::kCurrencyCount> plain_currency_{};
  ui::PutOffRows<Rows> rows_;  // the last entries' rows put off
  // Whether the entry whose first row was last taken is plain: its second
  // row is of the same entry.
  bool entry_plain_ = true;
};

}  // namespace statements
