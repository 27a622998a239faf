// The VAT journal on screen: an entry as one 96-column row (and two detail
// rows), and the sums of a group on rows 22 and 23.
#pragma once

#include "records/journal_record.h"
#include "vat/vat_group.h"

namespace lumbra {

// The entry in the journal record buffer, record number n, as one row at
// the cursor: date, accounts, document (with the VAT code), description,
// currency, amount and record number, each in its colour; afterwards the
// attribute is colour 1010.
void show_vat_journal_line(int n);

// The widths of the fields of entry e's row, record number n. Each number
// takes its field, or as many columns as it needs: the record number's
// columns beyond five come off the amount's fifteen before it, so that a
// record number of six or seven digits keeps the row within 96 columns;
// the columns an account, the document or the currency code takes beyond
// its field come off the description's forty. The row is then always 96
// columns, and an amount too wide for its field fills it with '*'.
struct RowWidths {
  int debit = 7;
  int credit = 7;
  int document = 6;  // with a VAT code: the first 4 digits and the code
  int text = 40;
  int currency = 3;
  int amount = 15;
  int number = 5;
};
RowWidths vat_journal_row_widths(const records::JournalRecord& e, int n);

// Two rows under it: the entry's previous and next links in both chains,
// and the side amounts with their currencies.
void show_vat_journal_detail_lines();

// The group's sums on the full screen: message line label_line on row 22
// and the side's line on row 23 (both cut to `width` columns), the code's
// line at (W/2, 23), the taxable sum and the VAT sum ending at column
// W/2 + 42.
void show_group_sums(const VatGroup& group, int label_line, int width);

}  // namespace lumbra
