// What every editor of the company-settings program shares: how a field's
// ending key is taken, the run through a form's fields, the box titled with
// the menu item that opened it, the numbered prompt and the storing of
// typed texts and digits.
#pragma once
#include <cstddef>
#include <functional>

#include "records/text_slot.h"

namespace settings {

// Where an edited field leads.
enum class [[nodiscard]] FieldEnd {
  accepted,  // on to the next field
  back,      // to the previous field
  again,     // the same field once more
  leave,     // out of the editor, nothing written
};

// The key that ended a field: Esc leaves, Up or Left goes back, every
// other key accepts.
FieldEnd field_end(int key);

enum class [[nodiscard]] SequenceEnd {
  completed,   // the last field was accepted
  left,        // a field left the editor
  backed_out,  // back from the first field
};

// Runs fields `first` to count - 1 in turn; field(i) edits field i and
// says where to go.
SequenceEnd run_fields(int count, const std::function<FieldEnd(int)>& field, int first = 0);

// A type-8 box titled with message line `title_line`: the text of the
// menu item that opened the editor (the item whose sub-menu opened it).
void draw_item_box(int title_line, int left, int top, int right, int bottom, int attr);

// Clears the status prompt, then "%s no.%d" of message line `line` and
// `number` at (1, 25) in colour 1022.
void numbered_prompt(int line, int number);

// The number typed into a numeric field (0 for an empty text).
int typed_number(const char* text);

// A number field that starts empty with `value` as its preset (Enter on
// the empty field brings it back), at (x, y) in attr with the numeric mask.
// Returns how the field ended; when accepted, `typed` holds the number.
FieldEnd edit_number(int x, int y, int attr, const char* mask, int value, int& typed);

// Stores a typed text in a slot, cut to the slot's size - 1 characters.
void store_text(char* slot, std::size_t size, const char* text);
template <std::size_t N>
void store_text(char (&slot)[N], const char* text) {
  store_text(slot, N, text);
}

}  // namespace settings
