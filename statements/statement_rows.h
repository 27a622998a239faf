// The screen rows of a listed entry, written at the cursor into the
// 96-column list window without line ends (a row that fills the window
// wraps to the next). Each first row adds the entry in the journal-record
// buffer to the statement's running sums. The balance-sheet program shows
// every entry with show_statement_line (and in currency mode a second row);
// the account-statement program has rows of its own for statements and
// for card entries with a currency.
#pragma once

#include "records/account_chain.h"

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

// The balance-sheet program's rows; draw_statement_line writes the first
// row from the sums as they stand, without adding the entry to them.
void show_statement_line(int record);
void draw_statement_line(int record);
void show_statement_currency_line();

// The account-statement program's rows. The draw_ forms write the first
// rows from the sums as they stand, without adding the entry to them.
void show_entry_line(int record);
void draw_entry_line(int record);
void show_entry_currency_line();
void show_card_entry_line(int record);
void draw_card_entry_line(int record);
void show_card_entry_amounts();

}  // namespace statements
