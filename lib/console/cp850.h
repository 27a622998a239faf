// Code page 850, the character set of every text cell and every typed key.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// The Unicode character shown for a cell byte. Bytes 1 to 31 and 127 show
// the PC glyphs (smileys, arrows, the house); 0 shows as a blank.
char32_t cp850_to_unicode(std::uint8_t byte);

// The code page 850 byte of a Unicode character, or -1 when the code page
// has none. Plain ASCII maps onto itself.
[[nodiscard]] int unicode_to_cp850(char32_t ch);

// Appends the UTF-8 form of a Unicode character.
void append_utf8(std::string& out, char32_t ch);

// A cell byte as UTF-8 text.
std::string cp850_to_utf8(std::uint8_t byte);

// Decodes one UTF-8 character at the start of text; returns the number of
// bytes it used (0 when text is empty or the sequence is malformed).
[[nodiscard]] int decode_utf8(std::string_view text, char32_t& ch);

}  // namespace console
