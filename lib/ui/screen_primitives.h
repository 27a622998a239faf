// Small drawing routines at the cursor, on the console layer: repeated
// characters, the tee separator, text at a place, scrolling a rectangle.
#pragma once

namespace ui {

// The character `count` times at the cursor in the current attribute;
// nothing when count <= 0.
void put_char_n(int count, int ch);
// `count` blanks at the cursor; nothing when count <= 0.
void put_spaces(int count);

// At the cursor: a left tee, width - 2 rules and a right tee. The rules are
// double, or single where the program profile says so.
void draw_tee_line(int width);

// Cursor to (x, y), attribute set, then the formatted text.
void print_at(int x, int y, int attribute, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Moves the rectangle left..right x top..bottom one row: direction 0 moves
// rows top + 1..bottom up to row top, direction 1 moves rows top..bottom - 1
// down to row top + 1; any other direction does nothing. The freed row
// keeps its old text for the caller to overwrite. The second and last
// arguments are not read (callers pass 1 and 0).
void scroll_area_line(int direction, int unused_a, int left, int top, int right, int bottom,
                      int unused_b);

}  // namespace ui
