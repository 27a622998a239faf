// The VAT journal on screen: an entry as one 96-column row (and two detail
// rows), and the sums of a group on rows 22 and 23.
#pragma once

#include "vat/vat_group.h"

namespace lumbra {

// The entry in the journal record buffer, record number n, as one row at
// the cursor: date, accounts, document (with the VAT code), description,
// currency, amount and record number, each in its colour; afterwards the
// attribute is colour 1010.
void show_vat_journal_line(int n);

// The length of "%ld" of value, the minus sign included (inline: the
// echo of a printed run counts the lines it leaves out with it).
inline int decimal_length(long value) {
  int length = value < 0 ? 2 : 1;
  for (unsigned long v = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
       v >= 10; v /= 10)
    ++length;
  return length;
}

// The widths of the row's last two fields for record number n: the number
// takes five columns, or as many as its digits need, and the columns
// beyond five come off the amount's field of fifteen before it, so that a
// record number of six or seven digits keeps the row within 96 columns.
struct RowTail {
  int amount_width;
  int number_width;
};
RowTail vat_journal_row_tail(int n);

// Two rows under it: the entry's previous and next links in both chains,
// and the side amounts with their currencies.
void show_vat_journal_detail_lines();

// The group's sums on the full screen: message line label_line on row 22
// and the side's line on row 23 (both cut to `width` columns), the code's
// line at (W/2, 23), the taxable sum and the VAT sum ending at column
// W/2 + 42.
void show_group_sums(const VatGroup& group, int label_line, int width);

}  // namespace lumbra
