// The keys of the program's dialogs: Up or Left go back a field, and a
// one-key answer is compared upper-cased with the first letter of a
// message line.
#pragma once
#include <cctype>

#include "ui/keys.h"
#include "ui/message_table.h"

namespace plomet {

inline bool goes_back(int key) { return key == ui::key::up || key == ui::key::left; }

// True when the upper-cased key is the first character of message line n.
inline bool key_is_first_letter_of(int key, int n) {
  const auto letter = static_cast<unsigned char>(ui::message(n)[0]);
  const int upper = key > 0 && key < 256 ? std::toupper(key) : key;
  return letter != 0 && upper == letter;
}

}  // namespace plomet
