// The screen routines of the balance-sheet program that its balance report
// and the statement module share: the column-title row, the bottom lines
// with the build line, the prompt band with the journal's entry count, the
// prompt line on row 25 and the clearing of the list window.
#pragma once

namespace statements {

// The layouts of the report screens, by their numbers.
enum class ReportLayout : int {
  statement = 0,        // the statement screens
  running_balance = 1,  // the statement screens with the running balance
  balance = 2,          // the balance screen
};

// The column titles of the layout on row 4 in colour 981.
void draw_report_column_titles(ReportLayout layout);

// In colour 978: the statement layouts blank row H - 1 and centre the
// build line on row 24; the balance layout centres message line 160 on row
// 21 and the build line on row 24. Then the column titles of the layout.
void draw_report_bottom_lines(ReportLayout layout);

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
