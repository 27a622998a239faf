// Cutting texts into one static buffer per routine. Each result stays valid
// until the next call of the same routine; copy it to keep it. No result is
// ever longer than 255 characters.
#pragma once

namespace ui {

constexpr int kCutBufferSize = 256;

// The first n characters of text (all of it when shorter); n is taken as
// 0 to 255.
const char* left_str(const char* text, int n);

// Characters first to last of text (1-based, inclusive; fewer when the text
// ends before last); empty when last < first.
const char* substring(const char* text, int first, int last);

// The characters from the 1-based position to the end of text; a position
// past the end gives an empty text, one below 1 counts as 1.
const char* substring_from(const char* text, int position);

}  // namespace ui
