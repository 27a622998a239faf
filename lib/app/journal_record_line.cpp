#include "app/journal_record_line.h"

#include <string>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "ui/globals.h"

namespace app {

namespace {

void foreground(ui::Paint paint) { console::set_foreground(ui::colour_or_attribute(paint)); }

}  // namespace

void show_journal_record_line(const records::JournalRecord& entry, int record_number, const JournalLineVariant& v) {
  // Numbers wider than their fields (seven-digit accounts, six- and
  // seven-digit record numbers) take the columns they need from the blanks
  // after the text. A line without a line end must keep its width, since
  // the next one begins where it ends: what the blanks cannot give comes
  // off the text. A line that ends itself grows instead (its window has
  // room). An amount too wide for its 15 columns fills them with '*'.
  const EntryNumberColumns c = entry_number_columns(entry.debit_account, entry.credit_account, entry.document_number,
                                                    record_number, 6, v.document_width, 5);
  int wanted = c.beyond;
  const int blanks = give_columns(v.text_width - v.text_cut, wanted);
  const int text_cut = v.record_number_ends_line ? v.text_cut : give_columns(v.text_cut, wanted);
  const int text_width = text_cut + blanks;
  foreground(v.date_paint);
  if (v.date_as_ddmmyy) {
    console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(entry.entry_date)));
  } else {
    console::print("%10s ", records::format_date_long(records::date_to_ddmmyyyy(entry.entry_date)));
  }
  foreground(1011);
  console::print("%-*ld ", c.debit, static_cast<long>(entry.debit_account));
  foreground(1010);
  console::print("%-*ld ", c.credit, static_cast<long>(entry.credit_account));
  foreground(1014);
  console::print("%-*ld ", c.document, static_cast<long>(entry.document_number));
  foreground(1010);
  const std::string text = records::slot_string(entry.entry_text).substr(0, static_cast<std::size_t>(text_cut));
  console::print("%-*.*s ", text_width, text_width, text.c_str());
  foreground(1022);
  const CurrencyText currency = currency_text(entry.entry_currency);
  console::print("%-3s ", currency.c_str());
  foreground(1023);
  console::print("%s ", screen_plain_amount(entry.amount, 15).c_str());
  foreground(1011);
  console::print(v.record_number_ends_line ? "%*d\n\r" : "%*d", c.record, record_number);
  foreground(1010);
}

}  // namespace app
