// The three header rows of every program's screen.
#pragma once

namespace ui {

// Row 1 (colour 964): today's date, the drive, company number and address
// lines 2 and 4 of the company record centred, the time ending at column W.
// Row 2 (colour 961): blank, for the menu bar.
// Row 3 (colour 961): message line 0 (the program title) with the screen
// size, and the active printer's device name with its profile bytes ending
// at column W. Date and time come from the platform clock.
void draw_header();

}  // namespace ui
