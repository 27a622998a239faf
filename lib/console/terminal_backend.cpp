#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include "console/terminal_backend.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "console/cp850.h"
#include "console/screen.h"
#include "console/terminal_keys.h"

namespace console {
namespace {

// PC colour number (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey) to the curses colour of the same name.
constexpr short pc_to_curses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool terminal_taken = false;

// What a fatal signal needs to give the terminal back, prepared while the
// terminal is taken, because a signal handler may only write and set the
// terminal modes: the modes the shell had, and the strings that leave the
// program's screen (attributes and colours off, cursor shown, keypad and
// alternate screen left). holding_terminal is clear while a child program
// has the terminal or after the terminal was given back.
volatile std::sig_atomic_t holding_terminal = 0;
termios shell_modes{};
bool shell_modes_known = false;
char leave_screen[256];
std::size_t leave_screen_length = 0;

void add_capability(const char* name) {
  const char* text = tigetstr(const_cast<char*>(name));
  if (!text || text == reinterpret_cast<const char*>(-1)) return;
  const std::size_t length = std::strlen(text);
  if (leave_screen_length + length >= sizeof leave_screen) return;
  std::memcpy(leave_screen + leave_screen_length, text, length);
  leave_screen_length += length;
}

void prepare_leaving() {
  leave_screen_length = 0;
  for (const char* name : {"sgr0", "op", "cnorm", "rmcup", "rmkx"}) add_capability(name);
}

// Set by SIGWINCH. The program handles the change of size itself (see
// follow_new_size), so curses is kept from handling it on its own.
volatile std::sig_atomic_t size_changed = 0;

void note_new_size(int) { size_changed = 1; }

void watch_window_size() {
  struct sigaction action {};
  action.sa_handler = note_new_size;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // a key read is interrupted, so the change is seen at once
  sigaction(SIGWINCH, &action, nullptr);
}

// Tells curses the window's size, while the program's screen is left.
void take_window_size() {
  size_changed = 0;
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
}

void restore_terminal() {
  holding_terminal = 0;
  if (terminal_taken && !isendwin()) endwin();
}

void restore_on_fatal_signal(int sig) {
  if (holding_terminal) {
    holding_terminal = 0;
    ssize_t ignored = ::write(STDOUT_FILENO, leave_screen, leave_screen_length);
    (void)ignored;
    if (shell_modes_known) ::tcsetattr(STDIN_FILENO, TCSANOW, &shell_modes);
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

class TerminalBackend : public Backend {
 public:
  int read_byte() override;
  bool key_available() override;
  bool key_available_in_loop() override;
  void bell() override;
  void pause(int seconds) override;
  void present() override;
  bool shows_progress() const override { return true; }
  void suspend() override;
  void resume() override;
  void shutdown() override { restore_terminal(); }

 private:
  void start();
  void set_up_colours();
  attr_t attributes_for(int attr, short& pair) const;
  bool too_small() const { return LINES < kScreenRows || COLS < kScreenColumns; }
  void follow_new_size();
  // Translates one key from curses into key bytes; false when it gave none.
  bool take(int result, wint_t key);

  bool started_ = false;
  // When a loop last looked at the keyboard.
  std::chrono::steady_clock::time_point last_look_{};
  bool sixteen_colours_ = false;
  bool colours_ = false;
  std::deque<int> pending_;
};

void TerminalBackend::start() {
  if (started_) return;
  started_ = true;
  terminal_taken = true;
  // Only the character type follows the user (UTF-8 in the terminal); numbers
  // keep the "C" form, so amounts always print with a decimal point.
  std::setlocale(LC_CTYPE, "");
  shell_modes_known = ::tcgetattr(STDIN_FILENO, &shell_modes) == 0;
  watch_window_size();
  initscr();
  prepare_leaving();
  holding_terminal = 1;
  raw();  // Ctrl+C, Ctrl+\ and the flow-control keys arrive as key codes
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(60);
  set_up_colours();
  bind_terminal_keys();
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGTERM, SIGHUP, SIGQUIT, SIGINT})
    std::signal(sig, restore_on_fatal_signal);
}

void TerminalBackend::set_up_colours() {
  if (!has_colors()) return;
  start_color();
  colours_ = true;
  sixteen_colours_ = COLORS >= 16 && COLOR_PAIRS > 128;
  // Pair 0 stands for black on black; every other pair is background x
  // (8 or 16) + foreground.
  assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  const int foregrounds = sixteen_colours_ ? 16 : 8;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < foregrounds; ++fg) {
      const int pair = bg * foregrounds + fg;
      if (pair == 0 || pair >= COLOR_PAIRS) continue;
      const short curses_fg = static_cast<short>(pc_to_curses[fg % 8] + (fg >= 8 ? 8 : 0));
      init_pair(static_cast<short>(pair), curses_fg, pc_to_curses[bg]);
    }
  }
}

attr_t TerminalBackend::attributes_for(int attr, short& pair) const {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  attr_t extra = (attr & 0x80) ? A_BLINK : A_NORMAL;
  pair = 0;
  if (!colours_) {
    if (bg > fg % 8) extra |= A_REVERSE;
    if (fg >= 8) extra |= A_BOLD;
    return extra;
  }
  if (sixteen_colours_) {
    pair = static_cast<short>(bg * 16 + fg);
  } else {
    pair = static_cast<short>(bg * 8 + fg % 8);
    if (fg >= 8) extra |= A_BOLD;
  }
  return extra;
}

// A new window size: the program's screen is left at once, before anything
// is drawn at the new size, and entered again at that size. The terminal
// thus keeps the shell's screen at the new size too and gives it back whole
// at the end (tmux, for one, would otherwise mix rows of the program's
// screen into it).
void TerminalBackend::follow_new_size() {
  def_prog_mode();
  endwin();
  take_window_size();
  reset_prog_mode();
  clearok(curscr, TRUE);
}

void TerminalBackend::present() {
  start();
  if (size_changed) follow_new_size();
  if (too_small()) {
    erase();
    mvaddstr(0, 0, "This suite needs a terminal of at least 96 columns and 25 rows.");
    mvaddstr(1, 0, ("This one has " + std::to_string(COLS) + " columns and " + std::to_string(LINES) +
                    " rows: please make it larger.").c_str());
    refresh();
    return;
  }
  for (int y = 1; y <= kScreenRows; ++y) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      const Cell cell = cell_at(x, y);
      wchar_t text[2] = {static_cast<wchar_t>(cp850_to_unicode(cell.ch)), 0};
      short pair = 0;
      const attr_t attrs = attributes_for(cell.attr, pair);
      cchar_t c;
      setcchar(&c, text, attrs, pair, nullptr);
      mvadd_wch(y - 1, x - 1, &c);
    }
  }
  const ConsoleInfo info = console_info();
  const int ax = info.window_left + info.cursor_x - 1;
  const int ay = info.window_top + info.cursor_y - 1;
  if (ax >= 1 && ax <= kScreenColumns && ay >= 1 && ay <= kScreenRows) move(ay - 1, ax - 1);
  refresh();
}

bool TerminalBackend::take(int result, wint_t key) {
  std::optional<std::vector<int>> bytes;
  if (result == KEY_CODE_YES) {
    if (key == KEY_RESIZE) return false;
    bytes = bytes_for_curses_key(static_cast<int>(key));
  } else if (result == OK) {
    bytes = bytes_for_typed_character(static_cast<char32_t>(key));
    if (!bytes) beep();  // a character that code page 850 does not have
  }
  if (!bytes) return false;
  for (int b : *bytes) pending_.push_back(b);
  return true;
}

int TerminalBackend::read_byte() {
  start();
  while (pending_.empty()) {
    present();
    wint_t key = 0;
    const int result = wget_wch(stdscr, &key);
    if (result == ERR) continue;
    take(result, key);
  }
  const int b = pending_.front();
  pending_.pop_front();
  return b;
}

bool TerminalBackend::key_available() {
  if (!pending_.empty()) return true;
  if (!started_) return false;
  nodelay(stdscr, TRUE);
  wint_t key = 0;
  const int result = wget_wch(stdscr, &key);
  nodelay(stdscr, FALSE);
  if (result != ERR) take(result, key);
  return !pending_.empty();
}

bool TerminalBackend::key_available_in_loop() {
  // Every few milliseconds is soon enough for a person's Esc.
  constexpr auto kLookEvery = std::chrono::milliseconds(10);
  if (!pending_.empty()) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_look_ < kLookEvery) return false;
  last_look_ = now;
  return key_available();
}

void TerminalBackend::bell() {
  start();
  beep();
}

void TerminalBackend::pause(int seconds) {
  present();
  // A change of window size interrupts the sleep; the pause still lasts.
  unsigned left = seconds > 0 ? static_cast<unsigned>(seconds) : 0;
  while (left > 0) left = ::sleep(left);
}

void TerminalBackend::suspend() {
  if (!started_) return;
  holding_terminal = 0;
  def_prog_mode();
  endwin();
}

void TerminalBackend::resume() {
  if (!started_) return;
  holding_terminal = 1;
  take_window_size();  // the window may have changed while the child ran
  reset_prog_mode();
  clearok(curscr, TRUE);
  refresh();
  present();
}

}  // namespace

std::unique_ptr<Backend> make_terminal_backend() { return std::make_unique<TerminalBackend>(); }

}  // namespace console
