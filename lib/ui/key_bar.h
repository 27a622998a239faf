// The function-key bar on row 25.
#pragma once

namespace ui {

// Fills columns 1 to 80 of row 25 in one operation. The n items alternate
// between a key name (in key_attr, followed by '=' in text_attr) and its
// description (in text_attr, followed by two blanks), starting with a key
// name after one blank in key_attr. An item that would reach column 80 is
// left out (the alternation still passes it); the rest of the row is blank
// in key_attr. With n = 0 the row is 80 blanks in attribute 0.
void draw_key_bar(const char* const* items, int n, int key_attr, int text_attr);

}  // namespace ui
