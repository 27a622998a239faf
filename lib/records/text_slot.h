// Text slots: NUL-terminated texts in fixed-size fields of a record. A slot
// is read up to its first NUL but never past its own size, so a slot that
// lost its NUL does not run into the next field. Writing stores the text
// and its NUL and leaves the bytes after the NUL as they were, so whatever
// the slot held beyond the text is carried unchanged.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace records {

// The text of a slot of `size` bytes.
std::string_view slot_text(const char* slot, std::size_t size);

// Stores text (up to an embedded NUL) with its NUL when it fits in the slot
// (at most size - 1 characters). A text that does not fit is refused:
// false, and the slot is unchanged.
[[nodiscard]] bool set_slot_text(char* slot, std::size_t size, std::string_view text);

template <std::size_t N>
std::string_view slot_text(const char (&slot)[N]) {
  return slot_text(slot, N);
}

template <std::size_t N>
std::string slot_string(const char (&slot)[N]) {
  return std::string(slot_text(slot, N));
}

template <std::size_t N>
[[nodiscard]] bool set_slot_text(char (&slot)[N], std::string_view text) {
  return set_slot_text(slot, N, text);
}

}  // namespace records
