// One-line messages on the bottom row: errors on the right half, the
// prompt on the left half, and the warning some programs give for a menu
// item without a function.
#pragma once
#include <string>

namespace ui {

// An error or start-up failure: the text at (41, 25) in black on red,
// padded to 31 columns, a bell, the program's pause (3 seconds, or none by
// its profile), then 38 blanks at (41, 25) in attribute 2, which stays current.
// Text that would pass the right edge of the screen is cut there, so the
// screen never wraps or scrolls. An empty text does nothing.
void show_message(const char* text);

// The same for a text that must be read whole (a failure naming its file
// and reason): one longer than the message half of the row starts further
// left, over the prompt, so that it ends at the window's right edge; the
// blanks after the pause cover all of it, so that no end of it stays.
void show_whole_message(const std::string& text);

// The prompt: message line n at (1, 25) in colour 1022, padded to the
// program's width (40, or 39), then colour 1010 is set. n below 0 clears
// 40 columns in colour 1010 and leaves the cursor at (1, 25).
void status_line(int n);

// The program's warning for a menu item without a function, in the form
// its profile gives; nothing for a profile without one.
void warn_message();

}  // namespace ui
