/*
 * Reads and stores NUL-terminated texts in fixed-size record fields, with every scan and copy kept
 * within the slot's size.
 */
#include "records/text_slot.h"

#include <cstring>

namespace records {

std::string_view slot_text(const char* slot, std::size_t size) {
  const void* nul = std::memchr(slot, '\0', size);
  const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - slot) : size;
  return std::string_view(slot, length);
}

bool set_slot_text(char* slot, std::size_t size, std::string_view text) {
  text = text.substr(0, text.find('\0'));
  // Checking size 0 first keeps size - 1 from wrapping; a 4-byte slot takes at most 3 characters
  // plus the NUL.
  if (size == 0 || text.size() > size - 1) return false;
  if (!text.empty()) std::memcpy(slot, text.data(), text.size());
  slot[text.size()] = '\0';
  return true;
}

}  // namespace records
