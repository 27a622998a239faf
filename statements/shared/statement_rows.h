// The screen rows of a listed entry, written at the cursor into the
// 96-column list window without line ends (a row that fills the window
// wraps to the next): the entry in the journal-record buffer is added to
// the statement's running sums, then its rows are drawn as the program's
// form has them. The pieces the programs' rows are written with are here
// too.
#pragma once

#include "records/account_chain.h"
#include "statements/shared/statement_form.h"

namespace statements {

// The side on which the statement's account stands in the buffered entry
// (debit tested first); none when it names neither side.
records::ChainSide statement_side();

// Adds the buffered entry's amounts to the running sums: amount and the
// debit-side amount when the account is its debit side, amount and the
// credit-side amount when it is its credit side.
void add_entry_to_sums();

// Ends a row that does not fill the window: blanks up to the window's
// right edge, so that the next row starts in column 1.
void end_screen_row();

// Sets only the foreground and blink bits of colour k.
void text_colour(int k);

// Layout N (the layout key 'N'): the rows without the running balance.
bool layout_without_balance();

// The head of an entry's row: the date as DDMMYY (text colour 1023), the
// debit and the credit account (1011 and 1012), each account in
// `account_width` columns ("%-Wld") and a blank.
void show_row_head(int account_width);

// The end of a currency row: the running balance in the account side's
// currency in a field of `width` columns (text colour 1023) and "\n\r".
void show_currency_balance(int width);

// An amount in a screen field of `width` columns, as format_amount of
// "%W.2lf" right-aligned in it, or the field filled with '*' where its
// digits do not fit.
void show_amount(double value, int width);

// A count at the end of a screen row: in five columns ("%5ld"), or in as
// many as its digits need where the row has room for them up to the
// window's right edge; filled with '*' where it has not.
void show_count(long count);

// The journal's entry count on row y, ending at the screen's right edge:
// in `width` columns, `gap` of them blank before the digits, or in as many
// as its digits and the gap need, which then reach further left.
void show_count_at_right_edge(long count, int y, int width, int gap);

// Whether the buffered entry has a second row in the form: also whether
// it is printed with its currency amounts.
bool has_second_row(const EntryRowsForm& rows, bool currency_mode);

// The buffered entry's first row, from the sums as they stand.
void draw_first_row(const EntryRowsForm& rows, int record, bool currency_mode);

// The entry added to the sums and its first row drawn; the second row
// where it has one. Each returns the number of screen rows it drew.
int show_first_row(const EntryRowsForm& rows, int record, bool currency_mode);
int show_second_row(const EntryRowsForm& rows, bool currency_mode);

}  // namespace statements
