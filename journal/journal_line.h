// One journal entry as one screen line, and the journal window of the
// posting screen (the last entries above the entry form).
#pragma once

#include "console/io_result.h"

namespace journal {

// A number left-aligned in a field of `width` columns ("%-Wld"), or the
// field filled with '*' when its digits do not fit, so that a row never
// runs on past its columns.
void print_number_field(long value, int width);

// Writes current_entry as a line of W characters for record number n at
// the cursor, starting with a carriage return: date, accounts, document,
// analysis and VAT code, description, currency, amount, VAT mark and the
// record number in the colour of its mark (a number of more than five
// digits takes its columns from the description). Afterwards the colour
// is 1010.
void show_journal_line(int n);

// The number n of current_entry at the end of the entry form's row (row
// H - 9) once the entry is taken: in the row's last five columns in the
// current colour; a wider number has no room there, and the row then
// becomes the entry's journal row, which gives the number the columns of
// the description as the journal window shows it.
void show_number_on_form_row(int n);

// A blank row of W characters at the cursor, starting with a carriage
// return, in the current colour.
void show_blank_row();

// Entry n read from the journal into current_entry and shown as its line
// at the cursor. A failure when it cannot be read; the row is then blank.
console::IoResult show_journal_entry(int n);

// Rows 5 to H-10: the H-14 entries before next_entry_number, blank rows
// for numbers of 0 or less, in colour 1022. Each entry is read into
// current_entry, which then holds the last one shown (an empty journal
// leaves it as it was). An entry that cannot be read leaves its row blank,
// and the read-failure message names the file once the window is drawn.
void show_journal_window();

}  // namespace journal
