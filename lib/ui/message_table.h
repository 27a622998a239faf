// The program's message texts: line n of its text file is slot n. Every
// visible word of a program is one of these lines.
#pragma once
#include <array>

namespace ui {

constexpr int kMessageSlots = 260;
constexpr int kMessageSlotSize = 32;  // 31 characters and a NUL

struct MessageTable {
  std::array<std::array<char, kMessageSlotSize>, kMessageSlots> lines{};
  int count = 0;  // lines read
};

// The table of this program (filled by the start-up frame).
MessageTable& message_table();

// Message line n; an empty text for a number at or beyond the count read
// (or below 0).
const char* message(int n);

}  // namespace ui
