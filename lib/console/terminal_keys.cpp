/*
 * Maps terminal keys to PC key bytes. It keeps a fixed table of terminfo capability names with
 * their scan codes, and a map from ncurses key codes to scan codes. The map starts from the
 * standard codes, and bind_terminal_keys extends it with the codes the current terminal gives
 * those capabilities. The byte functions look curses keys up in that map and turn typed characters
 * into code page 850 bytes. bind_terminal_keys queries terminfo, so it belongs after curses has
 * set up the terminal.
 */
#include "console/terminal_keys.h"

#include <curses.h>
#include <term.h>

#include <map>
#include <string>

#include "console/cp850.h"

namespace console {

const std::vector<TerminalKeyName>& terminal_key_names() {
  static const std::vector<TerminalKeyName> names = [] {
    std::vector<TerminalKeyName> n = {
        {"khome", 0x47}, {"kcuu1", 0x48}, {"kpp", 0x49}, {"kcub1", 0x4B}, {"kcuf1", 0x4D},
        {"kend", 0x4F},  {"kcud1", 0x50}, {"knp", 0x51}, {"kich1", 0x52}, {"kdch1", 0x53},
        {"kEND5", 0x75}, {"kDC5", 0x93},  {"kHOM", 0x47}, {"kEND", 0x4F}, {"kc1", 0x4F},
        {"ka1", 0x47},   {"kc3", 0x51},   {"ka3", 0x49},
    };
    // F1-F12 unshifted are kf1..kf12; Shift kf13..kf24; Ctrl kf25..kf36;
    // Alt kf49..kf60 (the xterm numbering that tmux shares).
    static constexpr int first_ten[4] = {0x3B, 0x54, 0x5E, 0x68};
    // Alt starts at kf49, so the capabilities kf37 to kf48 are never named.
    static constexpr int capability_base[4] = {0, 12, 24, 48};
    for (int m = 0; m < 4; ++m) {
      for (int k = 1; k <= 12; ++k) {
        // F11 and F12 take codes in pairs from 0x85: Shift F12 (m 1) is 0x85 + 2 + 1 = 0x88. F1 to
        // F10 run on from the row's first code: Ctrl F3 is 0x5E + 2 = 0x60.
        const int scan = k <= 10 ? first_ten[m] + k - 1 : 0x85 + 2 * m + (k - 11);
        n.push_back({"kf" + std::to_string(capability_base[m] + k), scan});
      }
    }
    return n;
  }();
  return names;
}

namespace {

std::map<int, int>& key_codes() {
  static std::map<int, int> codes = [] {
    std::map<int, int> c = {
        {KEY_HOME, 0x47}, {KEY_UP, 0x48},   {KEY_PPAGE, 0x49}, {KEY_LEFT, 0x4B},
        {KEY_RIGHT, 0x4D}, {KEY_END, 0x4F}, {KEY_DOWN, 0x50},  {KEY_NPAGE, 0x51},
        {KEY_IC, 0x52},   {KEY_DC, 0x53},   {KEY_A1, 0x47},    {KEY_A3, 0x49},
        {KEY_C1, 0x4F},   {KEY_C3, 0x51},   {KEY_SHOME, 0x47}, {KEY_SEND, 0x4F},
    };
    for (int i = 1; i <= 60; ++i) {
      const int m = (i - 1) / 12;  // 0 plain, 1 Shift, 2 Ctrl, 3 Ctrl+Shift, 4 Alt
      const int k = (i - 1) % 12 + 1;
      // KEY_F(37) to KEY_F(48) get no entry, and KEY_F(49) to KEY_F(60) use the fourth row,
      // matching terminal_key_names.
      if (m == 3) continue;
      const int row = m == 4 ? 3 : m;
      static constexpr int first_ten[4] = {0x3B, 0x54, 0x5E, 0x68};
      c[KEY_F(i)] = k <= 10 ? first_ten[row] + k - 1 : 0x85 + 2 * row + (k - 11);
    }
    return c;
  }();
  return codes;
}

}  // namespace

void bind_terminal_keys() {
  auto& codes = key_codes();
  for (const auto& name : terminal_key_names()) {
    std::string cap = name.capability;
    const char* sequence = tigetstr(cap.data());
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
    const int code = key_defined(sequence);
    // Only a positive code from key_defined adds or overwrites an entry, so a code the terminal
    // uses for a named sequence resolves to that name's scan code.
    if (code > 0) codes[code] = name.scan_code;
  }
}

std::optional<std::vector<int>> bytes_for_curses_key(int curses_code) {
  if (curses_code == KEY_BACKSPACE) return std::vector<int>{8};
  if (curses_code == KEY_ENTER) return std::vector<int>{13};
  const auto& codes = key_codes();
  // Extended keys give two bytes, 0 then the scan code: KEY_UP gives {0, 0x48}.
  if (auto it = codes.find(curses_code); it != codes.end()) return std::vector<int>{0, it->second};
  return std::nullopt;
}

std::optional<std::vector<int>> bytes_for_typed_character(char32_t ch) {
  // Delete and Ctrl+H are both taken as Backspace before control codes are passed through
  // unchanged.
  if (ch == 0x7F || ch == 0x08) return std::vector<int>{8};
  if (ch == '\r') return std::vector<int>{13};
  if (ch < 32) return std::vector<int>{static_cast<int>(ch)};
  const int byte = unicode_to_cp850(ch);
  // A negative result means code page 850 has no such character.
  if (byte < 0) return std::nullopt;
  return std::vector<int>{byte};
}

}  // namespace console
