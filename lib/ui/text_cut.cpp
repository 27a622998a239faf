/*
 * Cuts parts of a C string into a static buffer per routine. Each routine clamps its positions to
 * the text and hands the copy to cut_into, which keeps it to 255 characters and ends it with a
 * terminator. A null text counts as empty.
 */
#include "ui/text_cut.h"

#include <algorithm>
#include <cstring>

namespace ui {
namespace {

// Copies count characters of text from index start (both already within
// the text) into buffer, cut to what the buffer holds.
const char* cut_into(char* buffer, const char* text, std::size_t start, std::size_t count) {
  // Room is kept for the terminator: a count of 300 copies 255 characters.
  count = std::min<std::size_t>(count, kCutBufferSize - 1);
  std::memcpy(buffer, text + start, count);
  buffer[count] = '\0';
  return buffer;
}

}  // namespace

const char* left_str(const char* text, int n) {
  static char buffer[kCutBufferSize];
  if (!text) text = "";
  const std::size_t wanted = static_cast<std::size_t>(std::clamp(n, 0, kCutBufferSize - 1));
  // strnlen stops at the text's end, so left_str("abc", 5) copies 3 characters and never reads
  // past the terminator.
  return cut_into(buffer, text, 0, strnlen(text, wanted));
}

const char* substring(const char* text, int first, int last) {
  static char buffer[kCutBufferSize];
  if (!text) text = "";
  first = std::max(first, 1);
  if (last < first) return cut_into(buffer, text, 0, 0);
  const std::size_t length = std::strlen(text);
  const std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(first - 1), length);
  const std::size_t end = std::min<std::size_t>(static_cast<std::size_t>(last), length);
  // For substring("hello", 2, 4): start 1 and end 4 copy "ell". When first lies past the end,
  // start and end both clamp to the length, so nothing is copied.
  return cut_into(buffer, text, start, end - start);
}

const char* substring_from(const char* text, int position) {
  static char buffer[kCutBufferSize];
  if (!text) text = "";
  position = std::max(position, 1);
  const std::size_t length = std::strlen(text);
  // A position past the end makes start equal to the length, which copies nothing.
  const std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(position - 1), length);
  return cut_into(buffer, text, start, length - start);
}

}  // namespace ui
