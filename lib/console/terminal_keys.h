// How the terminal's keys become the PC key codes of the suite: a table
// from terminfo key capabilities (and ncurses key codes) to scan codes.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace console {

struct TerminalKeyName {
  std::string capability;  // terminfo name, e.g. "kf13" or "kEND5"
  int scan_code;                // the PC scan code of the key
};

// Every terminal key the suite knows, by terminfo capability name.
const std::vector<TerminalKeyName>& terminal_key_names();

// The key bytes for a key code that ncurses returned for a function key
// (after the table has been bound to the terminal's codes), or nothing.
// Backspace gives {8}, Enter {13}, an extended key {0, scan code}.
[[nodiscard]] std::optional<std::vector<int>> bytes_for_curses_key(int curses_code);

// Binds the capability names to the key codes of the current terminal
// (after initscr or newterm). Calls made before use the standard codes.
void bind_terminal_keys();

// The key bytes for a typed character (a wide character from the
// terminal): control codes as they are, Backspace as 8, Enter as 13,
// others through code page 850; nothing when the code page has no such
// character.
[[nodiscard]] std::optional<std::vector<int>> bytes_for_typed_character(char32_t ch);

}  // namespace console
