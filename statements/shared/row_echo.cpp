#include "statements/shared/row_echo.h"

#include <string_view>

#include "app/amounts.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "statements/shared/statement_rows.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"

namespace statements {

// Each entry's rows end at least one screen row; twice the window's height
// of them scroll away even rows that did not fill their row. The currency
// codes cannot change during a run: each is looked at once.
RowEcho::RowEcho(const EntryRowsForm& form, int rows)
    : form_(form),
      window_rows_(static_cast<std::size_t>(rows)),
      rows_(static_cast<std::size_t>(rows) * 2, [this](ui::RowRing<Rows>& ring) { write_rows(ring); }) {
  for (int c = 0; c < records::kCurrencyCount; ++c)
    plain_currency_[static_cast<std::size_t>(c)] =
        !console::has_control_characters(app::currency_text(c));
}

// An entry's rows fill whole rows only when its texts hold no character
// that moves the cursor or rings the bell; such rows are written at once.
// A currency number outside the table has no code to show.
bool RowEcho::plain_entry(const records::JournalRecord& e) const {
  for (const int currency : {e.entry_currency, e.debit_currency, e.credit_currency})
    if (currency >= 0 && currency < records::kCurrencyCount && !plain_currency_[static_cast<std::size_t>(currency)])
      return false;
  return !console::has_control_characters(records::slot_text(e.entry_text));
}

RowEcho::Rows RowEcho::taken(int record, bool currency_mode, bool first) const {
  return Rows{state.entry,           record,
              state.statement_account, state.statement_debit,
              state.statement_credit,  state.statement_debit_cur,
              state.statement_credit_cur, currency_mode,
              first,                   !first};
}

int RowEcho::first_row(int record, bool currency_mode) {
  entry_plain_ = plain_entry(state.entry);
  if (!entry_plain_) {
    ui::PutOffRows<Rows>::write_now();
    return show_first_row(form_, record, currency_mode);
  }
  add_entry_to_sums();
  rows_.put_off(taken(record, currency_mode, true));
  return 1;
}

int RowEcho::second_row(bool currency_mode) {
  if (!has_second_row(form_, currency_mode)) return 0;
  if (!entry_plain_) {
    ui::PutOffRows<Rows>::write_now();
    return show_second_row(form_, currency_mode);
  }
  // The entry's first row may still wait: then this row joins it.
  ui::RowRing<Rows>& ring = rows_.rows();
  if (!ring.empty() && ring.newest().first && !ring.newest().second) {
    ring.newest().second = true;
    return 1;
  }
  rows_.put_off(taken(0, currency_mode, false));
  return 1;
}

void RowEcho::put_in_state(const Rows& r) {
  state.entry = r.entry;
  state.statement_account = r.account;
  state.statement_debit = r.debit;
  state.statement_credit = r.credit;
  state.statement_debit_cur = r.debit_cur;
  state.statement_credit_cur = r.credit_cur;
}

void RowEcho::write_rows(ui::RowRing<Rows>& ring) {
  const Rows now = taken(0, false, false);
  // Only the newest entries leave anything to be seen: those whose rows
  // (at least one screen row each) fill the window twice, so that every
  // row left in the window was scrolled in as it would have been (a row
  // that ends early keeps the rest of the row it is written on), and the
  // one before them, which may start in the middle of a row where the
  // older ones are left out.
  std::size_t kept = 0;
  for (std::size_t rows = 0; kept < ring.size() && rows < 2 * window_rows_; ++kept) {
    const Rows& r = ring.at(ring.size() - 1 - kept);
    rows += (r.first ? 1 : 0) + (r.second ? 1 : 0);
  }
  ring.drop_oldest(ring.size() - std::min(kept + 1, ring.size()));
  // What the last dropped row would have left (the balance-sheet program's
  // rows set the background too, but a row kept sets it again before any
  // row that stays in the window).
  if (ring.any_dropped()) text_colour(1010);
  ring.take_all([this](const Rows& r) {
    put_in_state(r);
    if (r.first) draw_first_row(form_, r.record, r.currency_mode);
    if (r.second) show_second_row(form_, r.currency_mode);
  });
  put_in_state(now);
}

}  // namespace statements
