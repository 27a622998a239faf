// Code page 850 both ways.
#include <gtest/gtest.h>

#include "console/cp850.h"

namespace {

// Each case is checked both ways: the byte must give its UTF-8 text, and that text, decoded to one
// code point, must map back to the same byte.
TEST(Cp850, BoxShadesAndAccentsMapBothWays) {
  struct Case {
    int byte;
    const char* utf8;
  };
  for (const Case c : {Case{0xC4, "─"}, Case{0xB3, "│"}, Case{0xDA, "┌"}, Case{0xBF, "┐"}, Case{0xC0, "└"},
                       Case{0xD9, "┘"}, Case{0xCD, "═"}, Case{0xC3, "├"}, Case{0xB4, "┤"}, Case{0xB1, "▒"},
                       Case{0xDB, "█"}, Case{0x82, "é"}, Case{0x85, "à"}, Case{0x8A, "è"}, Case{0x9C, "£"},
                       Case{0xE1, "ß"}, Case{0x99, "Ö"}, Case{'A', "A"}}) {
    EXPECT_EQ(console::cp850_to_utf8(static_cast<std::uint8_t>(c.byte)), c.utf8) << c.byte;
    char32_t ch = 0;
    ASSERT_GT(console::decode_utf8(c.utf8, ch), 0);
    EXPECT_EQ(console::unicode_to_cp850(ch), c.byte) << c.utf8;
  }
  // A character missing from the code page gives -1 rather than a byte.
  EXPECT_EQ(console::unicode_to_cp850(U'\u4E2D'), -1) << "no such character in the code page";
  // Byte zero gives a space, not an empty string.
  EXPECT_EQ(console::cp850_to_utf8(0), " ");
}

// Each high byte must come back to itself through Unicode, so no two share a code point.
TEST(Cp850, EveryHighByteIsDistinct) {
  for (int b = 128; b < 256; ++b)
    EXPECT_EQ(console::unicode_to_cp850(console::cp850_to_unicode(static_cast<std::uint8_t>(b))), b);
}

}  // namespace
