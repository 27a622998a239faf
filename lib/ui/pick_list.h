// Vertical pick lists in a box, with hotkeys.
#pragma once

namespace ui {

// Prints text at the cursor in the current attribute; the character after
// an '&' is printed in attribute (attr | 0x0F) & 0x7F (bright, no blink)
// instead of the '&', after which attr & 0x7F is set. Returns that
// character upper-cased, or 0 for a text without '&'.
char print_hot_label(const char* text, int attr);

// A pick list: items[0] is the box title, items[1] to items[n - 1] the
// entries (at most 30). An '&' in an entry marks its hotkey; an entry that
// starts with '~' is a separator line. The box (type as for draw_box) is
// drawn from (left, top) in attr, entry `sel` is under the cursor at start.
// Up, Down and Space move (wrapping, passing separators), a hotkey chooses
// at once. Returns the chosen entry for Enter or a hotkey, -1 for Esc, Left
// and Right. The box stays on screen.
int pick_list(int type, int left, int top, int attr, int n, int sel, const char* const* items);

// The same with the n texts taken from message lines first_line onwards.
int pick_list_from_lines(int type, int left, int top, int attr, int n, int sel, int first_line);

}  // namespace ui
