// The main screen of the journal program: the bottom separator and build
// line, the column titles of the journal window, the journal window and
// the account-panel area, the entry and account counts, and the status
// prompt on the bottom row.
#pragma once

namespace journal {

// Rows H-8 and H-1 blanked in colour 994, the build line centred on row
// H-1, then the column titles.
void draw_journal_frame();

// The column titles of the journal window on row 4 in colour 981, in the
// layout for the screen width.
void draw_journal_headings();

// Clears rows 5 to H-9 over the full width in the current colour.
void clear_journal_window();

// Clears rows H-7 to H-2 (the account panels) in colour 978 and writes the
// entry count at (W-5, H-8).
void clear_bottom_panel();

// After a posting or correction that failed and was put back: the form row
// H-9, which shows the entry with its record number, and the account
// panels, which may show totals that went back, cleared in colour 978, so
// that nothing on the screen passes for the entry posted.
void clear_entry_not_posted();

// The entry count (next_entry_number - 1) at (W-5, H-8) and the account
// count (account_slot_count - 1) at (W-5, H-1), in colour 978.
void show_entry_count();
void show_account_count();

// n = -1: 40 blanks at (1, H) in colour 1010, the cursor left there.
// n >= 0: message line n at (1, H) in colour 1022, then colour 1010.
void show_status_text(int n);

// A record number at the end of the cursor's row: in its five columns
// ("%5d"), or, with six or seven digits, in seven (the two columns before
// them taken as well); beyond seven digits those seven are filled with '*'.
void print_record_number(long n);

}  // namespace journal
