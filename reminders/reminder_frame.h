// The reminder program's screen: a fixed layout of 80 columns by 25 rows
// with its own header box, the frame of the work area, and the bands that
// the run, the lists and the dialogs clear.
#pragma once

namespace plomet {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

// The program's full text window: columns 1 to 80, rows 1 to 25.
void full_window();

// Reads today's date and the time of day (kept for the letters and the
// payment slip) and draws the header box on rows 1 to 3 in colour 961: the
// drive, company and address lines 2 and 4 as its title, the printer
// status centred on row 3, the date at (3, 3) and the time at (69, 3).
void draw_reminder_header();

// The work-area frame from (1, 4) to (80, 24) in colour 994 titled with
// message line 0, the divider on row 21 with message line 41, and the
// build line centred on row 24.
void draw_reminder_frame();

// Clears one band of columns 2 to 79 and restores the full window: band 0
// rows 6 to 20 (the list), band 1 rows 5 to 20 (the list and its title
// row), band 2 rows 22 and 23 (the input rows); any other value clears the
// current window.
void clear_reminder_area(int band);

// Sets a text window, absolute columns and rows.
void text_window(int left, int top, int right, int bottom);

}  // namespace plomet
