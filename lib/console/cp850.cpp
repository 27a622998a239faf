/*
 * Converts between code page 850 bytes and Unicode, and between Unicode and UTF-8. A byte maps to
 * a character by range: the 32 control bytes and bytes 128 to 255 go through two fixed tables,
 * byte 127 goes to one fixed glyph, and the rest map to themselves. The reverse map searches the
 * printable ASCII range and the upper table. cp850_to_utf8 chains the byte lookup with the UTF-8
 * encoder, and decode_utf8 reads one character back from UTF-8 text.
 */
#include "console/cp850.h"

#include <array>

namespace console {
namespace {

// Glyphs of the control bytes 0 to 31 as the PC shows them.
constexpr std::array<char32_t, 32> low_glyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

// Bytes 128 to 255 of code page 850.
constexpr std::array<char32_t, 128> high_glyphs = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00F8', U'\u00A3', U'\u00D8', U'\u00D7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u00AE', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u00C1', U'\u00C2', U'\u00C0',
    U'\u00A9', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u00A2', U'\u00A5', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u00E3', U'\u00C3',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u00A4',
    U'\u00F0', U'\u00D0', U'\u00CA', U'\u00CB', U'\u00C8', U'\u0131', U'\u00CD', U'\u00CE',
    U'\u00CF', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u00A6', U'\u00CC', U'\u2580',
    U'\u00D3', U'\u00DF', U'\u00D4', U'\u00D2', U'\u00F5', U'\u00D5', U'\u00B5', U'\u00FE',
    U'\u00DE', U'\u00DA', U'\u00DB', U'\u00D9', U'\u00FD', U'\u00DD', U'\u00AF', U'\u00B4',
    U'\u00AD', U'\u00B1', U'\u2017', U'\u00BE', U'\u00B6', U'\u00A7', U'\u00F7', U'\u00B8',
    U'\u00B0', U'\u00A8', U'\u00B7', U'\u00B9', U'\u00B3', U'\u00B2', U'\u25A0', U'\u00A0'};

}  // namespace

char32_t cp850_to_unicode(std::uint8_t byte) {
  if (byte < 32) return low_glyphs[byte];
  if (byte == 127) return U'\u2302';
  if (byte < 128) return byte;
  // Bytes 128 to 255 index the upper table from zero, so byte 0x82 reads high_glyphs[2]. The
  // earlier tests leave only this range, so the index stays within 0 to 127.
  return high_glyphs[byte - 128];
}

int unicode_to_cp850(char32_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<int>(ch);
  // A linear search of the 128 upper entries. Characters held only in the control-byte table, or
  // by byte 127, are not searched and give -1. A character stored twice would return its first,
  // lower byte.
  for (int i = 0; i < 128; ++i)
    if (high_glyphs[i] == ch) return 128 + i;
  return -1;
}

void append_utf8(std::string& out, char32_t ch) {
  // The length is picked by magnitude: one byte below 0x80, two below 0x800, three below 0x10000,
  // else four. For U+00E9, 0xC0|(0xE9>>6) gives 0xC3 and 0x80|(0xE9&0x3F) gives 0xA9.
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string cp850_to_utf8(std::uint8_t byte) {
  std::string out;
  append_utf8(out, cp850_to_unicode(byte));
  return out;
}

int decode_utf8(std::string_view text, char32_t& ch) {
  if (text.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  int len = 0;
  if (b0 < 0x80) { ch = b0; return 1; }
  // The lead byte's high bits give the length and its low bits the top of the value. Each
  // continuation byte must have the form 10xxxxxx and adds six bits. For C3 A9, ch starts at 3,
  // becomes (3<<6)|0x29 = 0xE9, and 2 is returned.
  if ((b0 & 0xE0) == 0xC0) { ch = b0 & 0x1F; len = 2; }
  else if ((b0 & 0xF0) == 0xE0) { ch = b0 & 0x0F; len = 3; }
  else if ((b0 & 0xF8) == 0xF0) { ch = b0 & 0x07; len = 4; }
  else return 0;
  // A sequence cut short by the end of text counts as malformed. On any 0 return, ch may already
  // hold part of a value, so callers must go by the return.
  if (static_cast<int>(text.size()) < len) return 0;
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return 0;
    ch = (ch << 6) | (b & 0x3F);
  }
  return len;
}

}  // namespace console
