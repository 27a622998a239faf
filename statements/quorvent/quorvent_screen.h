// The screen routines of the balance-sheet program that its balance report
// and the statement module share: the column-title row, the bottom lines
// with the build line, the prompt band with the journal's entry count, the
// prompt line on row 25 and the clearing of the list window.
#pragma once

namespace statements {

// The column titles on row 4 in colour 981: layouts 0 and 1 for the
// statement screens, 2 for the balance screen; any other draws nothing.
void draw_report_column_titles(int layout);

// In colour 978: layouts 0 and 1 blank row H - 1 and centre the build line
// on row 24; layout 2 centres message line 160 on row 21 and the build line
// on row 24. Then the column titles of the layout. Any other draws nothing.
void draw_report_bottom_lines(int layout);

// Rows 22 to H - 2 cleared in colour 978 and the entry count written
// again.
void clear_prompt_band();

// The entry count (journal_count - 1) at (W - 5, H - 4) in colour 978.
void show_journal_entry_count();

// On row 25 from column 1: n = -2 message line 17 in colour 1022, a key,
// and the current text window cleared; n = -1 40 blanks in colour 1010
// with the cursor left at (1, 25); otherwise message line n ("%-39s") in
// colour 1022, then colour 1010.
void show_prompt_line(int n);

// The balance-sheet program's form of the journal window clearing: rows 5
// to H - 5 over the full width in the current colour.
void clear_journal_window();

}  // namespace statements
