// Key codes and key reading. A typed character reads as its code (code page
// 850); an extended key, which the console delivers as a 0 byte and its
// scan code, reads as scan code x 256, except Del (127) and Ctrl+End, which
// runs the help command and reads as 0.
#pragma once

namespace ui {

namespace key {
constexpr int ctrl_c = 3;
constexpr int backspace = 8;
constexpr int tab = 9;
constexpr int line_feed = 10;
constexpr int enter = 13;
constexpr int ctrl_x = 24;
constexpr int esc = 27;
constexpr int space = 32;
constexpr int del = 127;

constexpr int home = 0x4700;
constexpr int up = 0x4800;
constexpr int page_up = 0x4900;
constexpr int left = 0x4B00;
constexpr int right = 0x4D00;
constexpr int end = 0x4F00;
constexpr int down = 0x5000;
constexpr int page_down = 0x5100;
constexpr int ins = 0x5200;
constexpr int ctrl_del = 0x9300;

// F1 to F10, and Shift, Ctrl and Alt with them.
constexpr int f(int n) { return (0x3A + n) * 256; }
constexpr int shift_f(int n) { return (0x53 + n) * 256; }
constexpr int ctrl_f(int n) { return (0x5D + n) * 256; }
constexpr int alt_f(int n) { return (0x67 + n) * 256; }
// F11, F12, Shift+F11, Shift+F12, Ctrl+F11, Ctrl+F12, Alt+F11, Alt+F12.
constexpr int f11 = 0x8500;
constexpr int alt_f12 = 0x8C00;

// Scan codes as the console delivers them after the 0 byte.
constexpr int scan_del = 0x53;
constexpr int scan_ctrl_end = 0x75;

// True for F1 to F12 with or without Shift, Ctrl or Alt.
constexpr bool is_function_key(int code) {
  return (code >= f(1) && code <= f(10)) || (code >= shift_f(1) && code <= alt_f(10)) ||
         (code >= f11 && code <= alt_f12);
}
}  // namespace key

// One key, without echo, as its key code.
int read_key();

// The code of an extended key, after its 0 byte has been read: 127 for
// Del, 0 for Ctrl+End (after the help has run), else scan code x 256.
int read_ext_key();

}  // namespace ui
