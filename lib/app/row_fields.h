// The widths of the fields of a screen row whose numbers may need more
// columns than the row gives them (record numbers of six or seven digits,
// account numbers of seven): the columns a number needs beyond its field
// come off another field of the row that has room, a description or
// blanks, so that the row keeps within the screen's width.
#pragma once

namespace app {

// The columns "%ld" of value takes, the minus sign included.
int decimal_length(long value);

// The columns "%ld" of value takes beyond a field of `width` columns; 0
// when it fits.
int columns_beyond(long value, int width);

// A field of `width` columns that gives up to `wanted` of them to the
// numbers of its row: the width left, at least 0; `wanted` becomes what it
// could not give.
int give_columns(int width, int& wanted);

// The columns of the numbers of a journal entry's row: its debit and
// credit accounts (each in a field of account_field columns), its document
// number (document_field) and its record number (record_field), each the
// width of its field or wider for a wider number; beyond: the columns they
// need beyond their fields together, for the row to take from a field
// with room.
struct EntryNumberColumns {
  int debit, credit, document, record;
  int beyond;
};
EntryNumberColumns entry_number_columns(long debit_account, long credit_account, long document_number,
                                        long record_number, int account_field, int document_field, int record_field);

}  // namespace app
