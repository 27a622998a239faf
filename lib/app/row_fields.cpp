/*
 * Computes widths for screen rows whose numbers may overrun their fields. decimal_length counts a
 * number's columns, and entry_number_columns widens each field to its number and totals the excess
 * in beyond. give_columns then takes that excess from the row's other fields.
 */
#include "app/row_fields.h"

#include <algorithm>

namespace app {

int decimal_length(long value) {
  int length = value < 0 ? 2 : 1;
  // The magnitude is taken in unsigned arithmetic, so the most negative long is counted as well.
  for (unsigned long v = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
       v >= 10; v /= 10)
    ++length;
  return length;
}

int columns_beyond(long value, int width) { return std::max(decimal_length(value) - width, 0); }

int give_columns(int width, int& wanted) {
  // Width 20 with wanted 25 gives up all 20, returns 0 and leaves wanted at 5; a negative width
  // counts as 0.
  const int given = std::clamp(wanted, 0, std::max(width, 0));
  wanted -= given;
  return std::max(width, 0) - given;
}

EntryNumberColumns entry_number_columns(long debit_account, long credit_account, long document_number,
                                        long record_number, int account_field, int document_field, int record_field) {
  EntryNumberColumns c{};
  c.debit = std::max(account_field, decimal_length(debit_account));
  c.credit = std::max(account_field, decimal_length(credit_account));
  c.document = std::max(document_field, decimal_length(document_number));
  c.record = std::max(record_field, decimal_length(record_number));
  c.beyond = (c.debit - account_field) + (c.credit - account_field) + (c.document - document_field) +
             (c.record - record_field);
  return c;
}

}  // namespace app
