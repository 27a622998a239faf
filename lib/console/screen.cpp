/*
 * Keeps a single process-wide grid of kScreenColumns x kScreenRows cells, plus the window, cursor
 * and current attribute, in one static ScreenState that is reached only through state(). Each call
 * of state() first runs any deferred output, so output that was put off lands before the screen is
 * read or changed. Cursor positions are window-relative and 1-based, while rectangles and single
 * cells use absolute coordinates; at() turns an absolute 1-based (x, y) into a row-major index.
 * Control bytes and wrapping go through put_char, while put_text writes runs of plain bytes
 * straight into a row.
 */
#include "console/screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/text_format.h"

namespace console {
namespace {

// Background 0 and foreground 7 in the background x 16 + foreground scheme; reset_screen starts
// with it and console_info reports it.
constexpr int kNormalAttribute = 0x07;

struct ScreenState {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  int win_left = 1, win_top = 1, win_right = kScreenColumns, win_bottom = kScreenRows;
  // Cursor column 1 is the column win_left; the cursor may stand outside the window or the screen.
  int cx = 1, cy = 1;  // window-relative
  int attr = kNormalAttribute;
};

// Non-null only between defer_output and the next write_deferred_output.
DeferredOutput deferred_write = nullptr;
void* deferred_context = nullptr;

ScreenState& state() {
  static ScreenState s;
  // write_deferred_output clears the pointer before it calls the writer, so the writer's own calls
  // of state() fall through here without calling it again.
  if (deferred_write) [[unlikely]]
    write_deferred_output();
  return s;
}

bool on_screen(int x, int y) {
  return x >= 1 && x <= kScreenColumns && y >= 1 && y <= kScreenRows;
}

// No bounds check: callers test first with on_screen or valid_rect. With 96 columns, (1, 1) is
// index 0 and (96, 25) is 24 * 96 + 95 = 2399.
Cell& at(int x, int y) { return state().cells[(y - 1) * kScreenColumns + (x - 1)]; }

bool valid_rect(int left, int top, int right, int bottom) {
  return on_screen(left, top) && on_screen(right, bottom) && left <= right && top <= bottom;
}

// Corners are included: a window from column 5 to column 10 is 6 columns wide.
int window_width() { return state().win_right - state().win_left + 1; }
int window_height() { return state().win_bottom - state().win_top + 1; }

// go_to accepts any position, so this decides whether output may wrap and scroll.
bool cursor_in_window() {
  const auto& s = state();
  return s.cx >= 1 && s.cx <= window_width() && s.cy >= 1 && s.cy <= window_height();
}

// Scrolls the window one row up; the freed last row is blank in the
// current attribute.
void scroll_window_up() {
  auto& s = state();
  const auto width = static_cast<std::size_t>(window_width());
  // At full width, rows win_top + 1 to win_bottom lie next to each other in the array, so a single
  // copy moves (win_bottom - win_top) rows.
  if (width == kScreenColumns) {
    // Whole rows lie one after the other: one move.
    const auto cells = width * static_cast<std::size_t>(s.win_bottom - s.win_top);
    std::copy_n(&at(1, s.win_top + 1), cells, &at(1, s.win_top));
  } else {
    // A narrower window is moved row by row, top first, so each row is read before it is
    // overwritten.
    for (int y = s.win_top; y < s.win_bottom; ++y) std::copy_n(&at(s.win_left, y + 1), width, &at(s.win_left, y));
  }
  std::fill_n(&at(s.win_left, s.win_bottom), width, Cell{' ', static_cast<std::uint8_t>(s.attr)});
}

void line_feed() {
  auto& s = state();
  const bool inside = cursor_in_window();
  // Only a cursor inside the window on its last row scrolls; otherwise cy grows, even past the
  // window, and later output there is clipped.
  if (inside && s.cy == window_height()) {
    scroll_window_up();
  } else {
    ++s.cy;
  }
}

}  // namespace

void reset_screen() {
  auto& s = state();
  s.cells.fill(Cell{' ', kNormalAttribute});
  s.win_left = 1;
  s.win_top = 1;
  s.win_right = kScreenColumns;
  s.win_bottom = kScreenRows;
  s.cx = s.cy = 1;
  s.attr = kNormalAttribute;
}

void go_to(int x, int y) {
  state().cx = x;
  state().cy = y;
}

int cursor_x() { return state().cx; }
int cursor_y() { return state().cy; }

// Only the low 8 bits are kept: 0x1234 becomes 0x34.
void set_attribute(int attr) { state().attr = attr & 0xFF; }
int attribute() { return state().attr; }
// 0x70 keeps the background bits 4 to 6; 0x8F takes foreground bits 0 to 3 and blink bit 7 from
// attr. With current 0x17 and attr 0x8E the result is 0x10 | 0x8E = 0x9E.
void set_foreground(int attr) { state().attr = (state().attr & 0x70) | (attr & 0x8F); }

void set_window(int left, int top, int right, int bottom) {
  // An invalid rectangle leaves both the window and the cursor unchanged.
  if (!valid_rect(left, top, right, bottom)) return;
  auto& s = state();
  s.win_left = left;
  s.win_top = top;
  s.win_right = right;
  s.win_bottom = bottom;
  s.cx = s.cy = 1;
}

void reset_window() { set_window(1, 1, kScreenColumns, kScreenRows); }

void clear_window() {
  auto& s = state();
  for (int y = s.win_top; y <= s.win_bottom; ++y)
    for (int x = s.win_left; x <= s.win_right; ++x)
      at(x, y) = Cell{' ', static_cast<std::uint8_t>(s.attr)};
  s.cx = s.cy = 1;
}

void clear_to_end_of_line() {
  auto& s = state();
  // The absolute row is derived from the window-relative cursor; on_screen guards each cell
  // because the cursor may lie anywhere.
  const int y = s.win_top + s.cy - 1;
  for (int x = s.win_left + s.cx - 1; x <= s.win_right; ++x)
    if (on_screen(x, y)) at(x, y) = Cell{' ', static_cast<std::uint8_t>(s.attr)};
}

void put_char(int ch) {
  auto& s = state();
  const auto byte = static_cast<std::uint8_t>(ch);
  switch (byte) {
    case '\r': s.cx = 1; return;
    case '\n': line_feed(); return;
    case '\a': ring_bell(); return;
    // Backspace stops at column 1; it does not move back to the previous row.
    case '\b': if (s.cx > 1) --s.cx; return;
    default: break;
  }
  // Taken before cx moves, so a character written into the window's last column still wraps.
  const bool inside = cursor_in_window();
  const int x = s.win_left + s.cx - 1;
  const int y = s.win_top + s.cy - 1;
  // Off the screen the character is dropped but the cursor still advances; a position on the
  // screen but outside the window is still written.
  if (on_screen(x, y)) {
    at(x, y) = Cell{byte, static_cast<std::uint8_t>(s.attr)};
  }
  ++s.cx;
  // Only a write inside the window wraps and scrolls; a clipped write
  // outside it just moves the cursor on.
  if (inside && s.cx > window_width()) {
    s.cx = 1;
    line_feed();
  }
}

namespace {

bool is_control(unsigned char byte) {
  // Each of the four control bytes is 13 or less, so it fits as one bit of an unsigned mask ('\n',
  // 10, is bit 10); bytes above 13 are rejected before the shift.
  constexpr unsigned kControls = 1u << '\r' | 1u << '\n' | 1u << '\a' | 1u << '\b';
  return byte <= '\r' && (kControls >> byte & 1u) != 0;
}

}  // namespace

bool has_control_characters(std::string_view text) {
  for (const char c : text)
    if (is_control(static_cast<unsigned char>(c))) return true;
  return false;
}

void put_text(std::string_view text) {
  auto& s = state();
  std::size_t i = 0;
  while (i < text.size()) {
    // Ordinary characters that end before the window's last column go
    // straight into the row; the rest, and every control character, go
    // through put_char.
    std::size_t run = 0;
    if (cursor_in_window()) {
      // The run stops one cell short of the last column, so the last column always goes through
      // put_char, which wraps and scrolls. With width 80 and cx 79, room is 1: column 79 is
      // written here and column 80 by put_char; with cx 80, room is 0.
      const std::size_t room = std::min(static_cast<std::size_t>(window_width() - s.cx), text.size() - i);
      Cell* cell = &at(s.win_left + s.cx - 1, s.win_top + s.cy - 1);
      const auto attr = static_cast<std::uint8_t>(s.attr);
      for (; run < room; ++run) {
        const auto byte = static_cast<unsigned char>(text[i + run]);
        if (is_control(byte)) break;
        cell[run] = Cell{byte, attr};
      }
    }
    // The run is 0 when the cursor is outside the window, when it stands in the last column, or
    // when the next byte is a control character.
    if (run == 0) {
      put_char(static_cast<unsigned char>(text[i++]));
      continue;
    }
    s.cx += static_cast<int>(run);
    i += run;
  }
}

int vprint(const char* format, std::va_list args) {
  // Most texts fit a line of the screen: formatted once on the stack.
  char line[512];
  std::va_list copy;
  // The copy is spent by the first pass, so args is still usable for vsnprintf.
  va_copy(copy, args);
  const int n = format_text(line, sizeof line, format, copy);
  va_end(copy);
  // A negative or zero result returns without printing anything.
  if (n <= 0) return n;
  if (static_cast<std::size_t>(n) < sizeof line) {
    put_text(std::string_view(line, static_cast<std::size_t>(n)));
    return n;
  }
  std::vector<char> text(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(text.data(), text.size(), format, args);
  put_text(std::string_view(text.data(), static_cast<std::size_t>(n)));
  return n;
}

int print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const int n = vprint(format, args);
  va_end(args);
  return n;
}

// out is filled row by row and must hold (right - left + 1) * (bottom - top + 1) cells.
bool save_rect(int left, int top, int right, int bottom, Cell* out) {
  if (!valid_rect(left, top, right, bottom)) return false;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) *out++ = at(x, y);
  return true;
}

bool restore_rect(int left, int top, int right, int bottom, const Cell* in) {
  if (!valid_rect(left, top, right, bottom)) return false;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) at(x, y) = *in++;
  return true;
}

bool move_rect(int left, int top, int right, int bottom, int dest_left, int dest_top) {
  const int w = right - left + 1;
  const int h = bottom - top + 1;
  if (!valid_rect(left, top, right, bottom) ||
      !valid_rect(dest_left, dest_top, dest_left + w - 1, dest_top + h - 1))
    return false;
  // Because the block is copied out whole before it is written back, a destination that overlaps
  // the source still receives the original cells.
  std::vector<Cell> block(static_cast<std::size_t>(w * h));
  // The rectangle was found on the screen above.
  static_cast<void>(save_rect(left, top, right, bottom, block.data()));
  return restore_rect(dest_left, dest_top, dest_left + w - 1, dest_top + h - 1, block.data());
}

void put_cells(int x, int y, const Cell* cells, int count) {
  for (int i = 0; i < count; ++i)
    if (on_screen(x + i, y)) at(x + i, y) = cells[i];
}

Cell cell_at(int x, int y) {
  if (!on_screen(x, y)) return Cell{' ', 0};
  return at(x, y);
}

ConsoleInfo console_info() {
  const auto& s = state();
  // Mode is always 3, and the cursor is reported window-relative.
  return ConsoleInfo{s.win_left, s.win_top, s.win_right, s.win_bottom, s.attr, kNormalAttribute,
                     3,          kScreenRows, kScreenColumns, s.cx,    s.cy};
}

void defer_output(DeferredOutput write, void* context) {
  // Any writer still pending is run before the new one replaces it.
  write_deferred_output();
  deferred_write = write;
  deferred_context = context;
}

void write_deferred_output() {
  // Taken first: the writing itself uses the screen.
  const DeferredOutput write = std::exchange(deferred_write, nullptr);
  if (write) write(std::exchange(deferred_context, nullptr));
}

}  // namespace console
