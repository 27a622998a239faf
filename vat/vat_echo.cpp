#include "vat/vat_echo.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "vat/lumbra_program.h"
#include "vat/vat_screen.h"

namespace lumbra {

namespace {

void write_line(const records::JournalRecord& e, long n) {
  LumbraProgram& p = program();
  const records::JournalRecord current = p.entry;
  p.entry = e;
  show_vat_journal_line(static_cast<int>(n));
  p.entry = current;
}

// The length of the line show_vat_journal_line writes for entry e, record
// n, or 0 when it cannot be told without writing it: a text that holds a
// character which moves the cursor or rings the bell.
int line_length(const records::JournalRecord& e, long n) {
  const app::CurrencyText currency = app::currency_text(e.entry_currency);
  if (console::has_control_characters(records::slot_text(e.entry_text)) || console::has_control_characters(currency))
    return 0;
  const RowWidths w = vat_journal_row_widths(e, static_cast<int>(n));
  const int date = std::max(6, app::decimal_length(static_cast<long>(records::date_to_ddmmyy(e.entry_date))));
  return date + 1 + w.debit + 1 + w.credit + 1 + w.document + 1 + w.text + 1 + w.currency + 1 + w.amount + 1 +
         w.number;
}

void after_left_out() { console::set_attribute(ui::colour(1010)); }

constexpr ui::EntryLineWriter kVatLine{write_line, line_length, after_left_out, true};

}  // namespace

// Twice the window's rows of lines, each filling at least one row, scroll
// away whatever stood in the window before them.
VatEcho::VatEcho(int rows) : EntryLineEcho(kVatLine, rows, static_cast<std::size_t>(std::max(rows, 1)) * 2) {}

}  // namespace lumbra
