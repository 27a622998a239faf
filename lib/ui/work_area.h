// Clearing the work area of a program's main screen, and its list column
// titles.
#pragma once

#include "ui/screen_profile.h"

namespace ui {

// Clears the program's work area (rows 5 to H - 5 over the full width
// unless the profile names another rectangle) and sets the window back to
// the full screen.
void clear_work_area();

// Clears the given area the same way (for the programs that clear a second
// band, a band of their own screens).
void clear_area(const WorkArea& area);

// The column-title row of the list screens: the profile's message lines,
// each cut to its width and printed with its format from the profile's
// position in its paint. A program without titles draws nothing.
void draw_column_titles();

}  // namespace ui
