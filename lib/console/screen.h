// The text screen: 96 x 25 cells of a code page 850 character and an
// attribute (background x 16 + foreground, bit 7 blink), with a cursor, a
// current attribute and a current output window, in the manner of the PC
// console the suite was written for. Nothing here knows about terminals:
// a backend (console.h) shows the cells.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <string_view>

namespace console {

constexpr int kScreenColumns = 96;
constexpr int kScreenRows = 25;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
};
static_assert(sizeof(Cell) == 2);

// What the console reports about itself.
struct ConsoleInfo {
  int window_left, window_top, window_right, window_bottom;
  int attribute;         // current attribute
  int normal_attribute;  // attribute at start
  int mode;              // text mode number (3: colour text)
  int height, width;     // screen size
  int cursor_x, cursor_y;  // window-relative
};

// Blanks the whole screen in attribute 0x07, full-screen window, cursor
// at (1, 1), attribute 0x07.
void reset_screen();

// Cursor, window-relative and 1-based. Any position may be set; output at
// a place outside the screen is dropped (clipped).
void go_to(int x, int y);
int cursor_x();
int cursor_y();

void set_attribute(int attr);
int attribute();
// Sets the foreground and blink bits of attr, keeping the background.
void set_foreground(int attr);

// The output window in absolute screen coordinates; an invalid rectangle
// is ignored. The cursor goes to the window's (1, 1).
void set_window(int left, int top, int right, int bottom);
void reset_window();
// Clears the window in the current attribute; cursor to (1, 1).
void clear_window();
// Clears from the cursor to the window's right edge.
void clear_to_end_of_line();

// Output at the cursor. Inside the window text wraps at the right edge and
// the window scrolls up past its last row; "\r" goes to column 1, "\n" one
// row down, "\a" rings the bell, "\b" moves one column left.
void put_char(int ch);
void put_text(std::string_view text);
int print(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Whether text holds one of those control characters, which move the
// cursor or ring the bell rather than fill a cell.
bool has_control_characters(std::string_view text);
int vprint(const char* format, std::va_list args);

// Rectangles of cells, absolute coordinates, corners included. Each returns
// false (and does nothing) for a rectangle that is not on the screen.
[[nodiscard]] bool save_rect(int left, int top, int right, int bottom, Cell* out);
[[nodiscard]] bool restore_rect(int left, int top, int right, int bottom, const Cell* in);
[[nodiscard]] bool move_rect(int left, int top, int right, int bottom, int dest_left, int dest_top);
// Puts a prepared run of cells at (x, y), absolute; clipped at the edges.
void put_cells(int x, int y, const Cell* cells, int count);

// One cell, absolute coordinates; a blank in attribute 0 outside the screen.
Cell cell_at(int x, int y);

ConsoleInfo console_info();

// Output put off by a loop that writes rows into a scrolling window far
// faster than anyone can read them, where all but the window's last rows
// scroll away before the screen is next shown: the loop registers the
// function that writes what it put off, and the screen calls it once,
// before anything else reads or changes the screen (a backend showing it,
// a snapshot, any other output). So what can be seen is the same as if
// every row had been written at once. A new registration replaces the
// old, which must have been written.
using DeferredOutput = void (*)(void* context);
void defer_output(DeferredOutput write, void* context);
// Writes what was put off now (nothing when nothing was).
void write_deferred_output();

}  // namespace console
