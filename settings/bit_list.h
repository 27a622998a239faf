// A list of option bits, one per row with its mark "[X]" or "[ ]", edited
// on a working copy of the byte: the entry options, the letter options and
// the VAT register bits.
#pragma once
#include <cstdint>
#include <optional>

namespace settings {

// The mark of bit i: 'X' when it is set, else a blank.
char bit_mark(std::uint8_t byte, int bit);

// Edits bits 0 to count - 1 of a working copy of `byte`; bit i's mark
// stands at (23, first_row + i), the cursor on it, reprinted in `attr`
// after each key. Space toggles the bit, Up and Down move (wrapping).
// Enter returns the working copy, Esc nothing; other keys do nothing.
[[nodiscard]] std::optional<std::uint8_t> edit_bit_list(std::uint8_t byte, int count, int first_row, int attr);

}  // namespace settings
