#include "vat/vat_echo.h"

#include <algorithm>
#include <string_view>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "records/packed_date.h"
#include "ui/globals.h"
#include "vat/lumbra_program.h"
#include "vat/vat_screen.h"

namespace lumbra {

namespace {

// The length of the line show_vat_journal_line writes for entry e, record
// n, or 0 when it cannot be told without writing it: a text that holds a
// character which moves the cursor or rings the bell.
int line_length(const records::JournalRecord& e, int n) {
  const std::string_view currency = records::currency_code(ui::company_record, e.entry_currency);
  if (console::has_control_characters(records::slot_text(e.entry_text)) || console::has_control_characters(currency))
    return 0;
  const RowWidths w = vat_journal_row_widths(e, n);
  const int date = std::max(6, app::decimal_length(static_cast<long>(records::date_to_ddmmyy(e.entry_date))));
  return date + 1 + w.debit + 1 + w.credit + 1 + w.document + 1 + w.text + 1 + w.currency + 1 + w.amount + 1 +
         w.number;
}

}  // namespace

VatEcho::VatEcho(int rows) : rows_(std::max(rows, 1)), lines_(static_cast<std::size_t>(std::max(rows, 1)) * 2) {}

VatEcho::~VatEcho() { console::write_deferred_output(); }

void VatEcho::add(const records::JournalRecord& e, int n) {
  const int length = line_length(e, n);
  if (length == 0) {
    console::write_deferred_output();
    show_vat_journal_line(n);
    return;
  }
  if (lines_.empty()) {
    // Where the first line starts (asked before the lines are put off:
    // any use of the screen writes what is put off).
    const console::ConsoleInfo info = console::console_info();
    x_ = info.cursor_x;
    y_ = info.cursor_y;
    console::defer_output(&VatEcho::write, this);
  }
  lines_.push(Line{e, n, length}, [this](const Line& dropped) {
    // The cursor moves on as writing the line would have moved it: a
    // new row at each filled row, the window scrolling at its last.
    const int width = ui::screen_width;
    const int written = x_ - 1 + dropped.length;
    y_ = std::min(rows_, y_ + written / width);
    x_ = written % width + 1;
  });
}

void VatEcho::write(void* self) { static_cast<VatEcho*>(self)->write_lines(); }

void VatEcho::write_lines() {
  LumbraProgram& p = program();
  const records::JournalRecord current = p.entry;
  if (lines_.any_dropped()) {
    // Where and in what the last dropped line would have left the cursor.
    console::go_to(x_, y_);
    console::set_attribute(ui::colour(1010));
  }
  lines_.take_all([&p](const Line& line) {
    p.entry = line.entry;
    show_vat_journal_line(line.n);
  });
  p.entry = current;
}

}  // namespace lumbra
