/*
 * Draws the VAT journal on the console: an entry's row, its two detail rows, and a group's sums on
 * rows 22 and 23. vat_journal_row_widths fixes each field's width first, so show_vat_journal_line
 * can print every field with a width argument and keep the row at a fixed length. show_detail_row
 * keeps the amount column fixed in the same way. Each field is preceded by a colour change through
 * ui::colour.
 */
#include "vat/vat_screen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"
#include "vat/lumbra_lines.h"
#include "vat/lumbra_program.h"

namespace lumbra {

namespace {

void in_text_colour(int k) { console::set_foreground(ui::colour(k)); }

using app::currency_text;

// A detail row: the two links of one direction in colour link_colour, then
// one side's currency and amount. A link or a currency code wider than its
// field takes its columns from the blanks between them, so that the
// amount keeps its place at columns 76 to 90.
void show_detail_row(std::int32_t debit_link, std::int32_t credit_link, int link_colour, int currency, double amount) {
  const app::CurrencyText code = currency_text(currency);
  // Each field grows to the digits it needs, and taken is how far all three grow beyond 6, 6 and
  // 3. Example: debit link 1234567 has 7 digits, so debit_width is 7 and taken is 1. The gap
  // shrinks from 50 to 49, which leaves the currency at column 72 and the amount at 76.
  const int debit_width = std::max(6, app::decimal_length(debit_link));
  const int credit_width = std::max(6, app::decimal_length(credit_link));
  const int code_width = std::max(3, static_cast<int>(code.size()));
  const int taken = (debit_width - 6) + (credit_width - 6) + (code_width - 3);
  ui::put_spaces(7);
  in_text_colour(link_colour);
  console::print("%-*ld %-*ld ", debit_width, static_cast<long>(debit_link), credit_width,
                 static_cast<long>(credit_link));
  ui::put_spaces(std::max(50 - taken, 0));
  in_text_colour(1022);
  console::print("%-3s ", code.c_str());
  in_text_colour(1023);
  console::print("%s\n\r", app::screen_plain_amount(amount, 15).c_str());
}

}  // namespace

RowWidths vat_journal_row_widths(const records::JournalRecord& e, int n) {
  RowWidths w;
  // grown widens a field to the columns a value needs and returns the extra columns it took.
  // Example: debit account 12345678 has 8 digits, so the field grows from 7 to 8, returns 1, and
  // the description drops from 40 to 39.
  const auto grown = [](int& width, int columns) {
    const int taken = std::max(columns - width, 0);
    width += taken;
    return taken;
  };
  int taken = grown(w.debit, app::decimal_length(e.debit_account));
  taken += grown(w.credit, app::decimal_length(e.credit_account));
  // With a VAT code the document is printed cut to four characters plus the one-digit code. That
  // fills exactly its six columns and space, so it never grows.
  if (e.vat_code == 0) taken += grown(w.document, app::decimal_length(e.document_number));
  taken += grown(w.currency, static_cast<int>(app::currency_text(e.entry_currency).size()));
  w.text = std::max(w.text - taken, 0);
  // A record number of 1234567 needs 7 columns, so the number field widens by 2 and the amount
  // drops from 15 to 13.
  w.amount -= grown(w.number, app::decimal_length(n));
  return w;
}

void show_vat_journal_line(int n) {
  const records::JournalRecord& e = program().entry;
  const RowWidths w = vat_journal_row_widths(e, n);
  in_text_colour(1023);
  // The date is shown as six digits with leading zeros, taken from date_to_ddmmyy.
  console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(e.entry_date)));
  in_text_colour(1011);
  console::print("%-*ld ", w.debit, static_cast<long>(e.debit_account));
  in_text_colour(1010);
  console::print("%-*ld ", w.credit, static_cast<long>(e.credit_account));
  in_text_colour(1015);
  if (e.vat_code == 0) {
    console::print("%-*ld ", w.document, static_cast<long>(e.document_number));
  } else {
    const std::string document = std::to_string(e.document_number);
    console::print("%-4s ", document.substr(0, 4).c_str());
    in_text_colour(1011);
    console::print("%1d ", e.vat_code);
  }
  // An entry with the highlight flag set shows its description in colour 1022.
  in_text_colour(e.highlight_flag != 0 ? 1022 : 1010);
  console::print("%-*.*s ", w.text, w.text, records::slot_string(e.entry_text).c_str());
  in_text_colour(1022);
  console::print("%-*s ", w.currency, currency_text(e.entry_currency).c_str());
  in_text_colour(1023);
  console::print("%s ", app::screen_plain_amount(e.amount, w.amount).c_str());
  // A settled entry shows its record number in colour 1011.
  in_text_colour(records::is_settled(e) ? 1011 : 1023);
  console::print("%*ld", w.number, static_cast<long>(n));
  console::set_attribute(ui::colour(1010));
}

void show_vat_journal_detail_lines() {
  const records::JournalRecord& e = program().entry;
  show_detail_row(e.prev_debit, e.prev_credit, 1011, e.debit_currency, e.debit_side_amount);
  show_detail_row(e.next_debit, e.next_credit, 1012, e.credit_currency, e.credit_side_amount);
  in_text_colour(1010);
}

void show_group_sums(const VatGroup& group, int label_line, int width) {
  // The sums are placed from the middle of the screen: both amounts start at half + 28 and take 15
  // columns, and the VAT code's name starts at half.
  const int half = ui::screen_width / 2;
  console::reset_window();
  console::go_to(1, 22);
  in_text_colour(1022);
  console::print("%-*.*s ", width, width, ui::message(label_line));
  console::go_to(half + 28, 22);
  console::print("%s", app::screen_plain_amount(group.taxable, 15).c_str());
  console::go_to(1, 23);
  in_text_colour(1022);
  console::print("%-*.*s ", width, width, ui::message(line::tested_account_first + group.side));
  console::go_to(half, 23);
  // The code's name is message line vat_code_names_before plus the code. Code 3, for example,
  // reads the third line after it.
  console::print("%-15.15s", ui::message(line::vat_code_names_before + group.vat_code));
  console::go_to(half + 28, 23);
  console::print("%s", app::screen_plain_amount(group.vat, 15).c_str());
}

}  // namespace lumbra
