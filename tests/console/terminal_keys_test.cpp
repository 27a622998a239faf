// What the terminal sends for each key, read through ncurses with the
// terminal's own terminfo entry, and the PC key bytes the suite gets.
#include <curses.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "console/terminal_keys.h"

namespace {

// One input sequence paired with the byte values expected from it, where -1 marks a character with
// no PC byte.
struct KeyCase {
  const char* sequence;
  std::vector<int> bytes;
};

// Reads every key that the sequence produces, through a curses screen for
// the given terminal type fed from a pipe.
std::vector<int> decode(const char* term, const std::string& input) {
  // The whole input is written into the pipe and the write end is closed before curses reads, so
  // reading past the last byte fails instead of blocking. This requires the input to fit in the
  // pipe's buffer.
  int fds[2];
  if (pipe(fds) != 0) return {};
  [[maybe_unused]] auto n = write(fds[1], input.data(), input.size());
  close(fds[1]);
  // A UTF-8 locale lets wget_wch join a multi-byte character into one wide character.
  std::setlocale(LC_ALL, "C.UTF-8");
  std::FILE* in = fdopen(fds[0], "r");
  std::FILE* out = std::fopen("/dev/null", "w");
  // newterm uses the named terminal's own description. If it cannot set up that type, the screen
  // is null and the result is empty.
  SCREEN* screen = newterm(term, out, in);
  std::vector<int> bytes;
  if (screen) {
    set_term(screen);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    // The 300 ms timeout bounds each read, so the loop ends with ERR once the input is used up.
    wtimeout(stdscr, 300);
    console::bind_terminal_keys();
    for (;;) {
      wint_t key = 0;
      const int r = wget_wch(stdscr, &key);
      if (r == ERR) break;
      // KEY_CODE_YES means key holds a curses function-key code; otherwise key holds a typed
      // character.
      auto b = r == KEY_CODE_YES ? console::bytes_for_curses_key(static_cast<int>(key))
                                 : console::bytes_for_typed_character(static_cast<char32_t>(key));
      // A key with no PC bytes is recorded as -1 and decoding continues, which the last common
      // case relies on.
      if (!b) {
        bytes.push_back(-1);
        continue;
      }
      bytes.insert(bytes.end(), b->begin(), b->end());
    }
    endwin();
    delscreen(screen);
  }
  std::fclose(in);
  std::fclose(out);
  return bytes;
}

// Sequences both terminal types send alike. Home and End differ, so each test adds its own pair.
const std::vector<KeyCase> common_cases = {
    {"\x1bOA", {0, 0x48}},      {"\x1bOB", {0, 0x50}},      {"\x1bOD", {0, 0x4B}},
    {"\x1bOC", {0, 0x4D}},      {"\x1b[5~", {0, 0x49}},     {"\x1b[6~", {0, 0x51}},
    {"\x1b[2~", {0, 0x52}},     {"\x1b[3~", {0, 0x53}},     {"\x1b[3;5~", {0, 0x93}},
    {"\x1b[1;5F", {0, 0x75}},   {"\x1bOP", {0, 0x3B}},      {"\x1b[15~", {0, 0x3F}},
    {"\x1b[21~", {0, 0x44}},    {"\x1b[23~", {0, 0x85}},    {"\x1b[24~", {0, 0x86}},
    {"\x1b[1;2P", {0, 0x54}},   {"\x1b[21;2~", {0, 0x5D}},  {"\x1b[23;2~", {0, 0x87}},
    {"\x1b[24;2~", {0, 0x88}},  {"\x1b[1;5P", {0, 0x5E}},   {"\x1b[15;5~", {0, 0x62}},
    {"\x1b[23;5~", {0, 0x89}},  {"\x1b[24;5~", {0, 0x8A}},  {"\x1b[1;3Q", {0, 0x69}},
    {"\x1b[21;3~", {0, 0x71}},  {"\x1b[23;3~", {0, 0x8B}},  {"\x1b[24;3~", {0, 0x8C}},
    {"\x7f", {8}},              {"\x08", {8}},              {"\r", {13}},
    {"\t", {9}},                {"\x03", {3}},              {"\x18", {24}},
    {"\x19", {25}},             {"\x1c", {28}},             {"a", {'a'}},
    {"\xc3\xa9", {0x82}},       {"\xe2\x94\x80", {0xC4}},   {"\xe4\xb8\xad", {-1}},
};

void check(const char* term, std::vector<KeyCase> cases) {
  // c.sequence + 1 skips the first byte, the escape in most cases, so the failure message stays
  // readable.
  for (const auto& c : cases) EXPECT_EQ(decode(term, c.sequence), c.bytes) << term << " " << c.sequence + 1;
}

TEST(TerminalKeys, XtermSequencesGiveThePcCodes) {
  auto cases = common_cases;
  cases.push_back({"\x1bOH", {0, 0x47}});
  cases.push_back({"\x1bOF", {0, 0x4F}});
  check("xterm", cases);
}

TEST(TerminalKeys, TmuxSequencesGiveThePcCodes) {
  auto cases = common_cases;
  cases.push_back({"\x1b[1~", {0, 0x47}});
  cases.push_back({"\x1b[4~", {0, 0x4F}});
  check("tmux-256color", cases);
}

// A lone ESC with nothing after it comes back, once the timeout passes, as the Esc byte 27 itself.
TEST(TerminalKeys, ALoneEscapeIsEsc) { EXPECT_EQ(decode("xterm", "\x1b"), (std::vector<int>{27})); }

}  // namespace
