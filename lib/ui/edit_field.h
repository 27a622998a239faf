// The masked line editor: every field a user types into is edited here,
// on the shared edit_buffer. The caller writes the current value into
// edit_buffer (set_edit_buffer / format_edit_buffer), calls edit_field and
// reads the text back; the returned key tells it what to do next.
//
// The mask gives the width (its length, at most 79) and the kind of field
// by its first character: '#' a number shown right-aligned at the end,
// '-' a number that also takes '-' and is shown left-aligned, anything
// else (forms use '<') free text. In a number field '.' moves the text so
// that its '.' stands under the mask's first '.'. Free places show as '/'.
//
// A number keeps to its mask on every way into the field: typed, the old
// value brought back or started from, a key script. Its text never has
// more places before its '.' than the mask has before its own '.' (all
// the mask's places when it has none), nor more after it than the mask's
// decimals: a key that would pass them rings the bell, an old value's
// surplus decimals are cut, and an old value with too many whole places
// is not offered at all. What the field shows is what Enter takes.
#pragma once

namespace ui {

// How an edit starts (its numbers are the editor's old flags).
enum class EditStart : int {
  // Empty, edit_buffer keeping the old value: Enter on the still empty
  // field brings the old value back for editing (the field then goes on as
  // from_buffer).
  recall_on_enter = 0,
  // From the text in edit_buffer.
  from_buffer = 1,
  // Empty, edit_buffer keeping the old value: Enter on the still empty
  // field ends the edit with it empty.
  empty = 2,
};

// Edits at (x, y) with the mask; returns the key that ended the edit: Esc,
// Enter, Tab, Up, Down, Left at the start, Right on an empty field (which
// takes the old value) or at the field's end, or a function key. After the
// call edit_buffer holds the text as it stood at that key (also after Esc)
// and the field shows it without the '/' places. Ctrl+End runs the help
// and starts the field again.
int edit_field(EditStart start, int x, int y, const char* mask);

// The same editor for passwords and other secrets: the same keys and
// rules, but every character is shown as '*' while typing and the field is
// left blank at the end, so a secret typed (or preset) never appears on the
// screen. The text is in edit_buffer afterwards as with edit_field.
int edit_secret_field(EditStart start, int x, int y, const char* mask);

}  // namespace ui
