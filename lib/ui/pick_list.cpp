/*
 * Draws a boxed vertical list and lets the user choose an entry by arrows, Space or hotkey. The
 * PickList constructor draws the box, title and entries and records each entry's hotkey. run then
 * keeps the selection, redrawing only the entry left and the entry entered. pick_list caps n and
 * clamps sel before both.
 */
#include "ui/pick_list.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "console/console.h"
#include "console/screen.h"
#include "ui/box.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace ui {
namespace {

constexpr int kMaxTexts = 31;  // the title and 30 entries

int upper(int ch) { return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch; }

bool is_separator(const char* text) { return text[0] == '~'; }

// Characters a label shows (its '&' marks take no place).
int shown_length(const char* text) {
  int length = 0;
  for (const char* p = text; *p; ++p)
    if (*p != '&') ++length;
  return length;
}

// The text width w of a box of entries w wide whose title, centred as
// draw_box centres it on the box's w + 3 inner columns, keeps a rule
// between it and each corner: a title as wide as the widest entry would
// otherwise run from corner to corner.
int width_for_title(int width, int title_length) {
  if (title_length == 0) return width;
  // Widens one column at a time until the title keeps two columns from each corner; a 10-character
  // title over width 10 grows to 12 (box 16, start 8 - 5 - 1 = 2, 2 + 10 + 2 <= 15).
  for (;; ++width) {
    const int box = width + 4;  // right - left
    const int start = box / 2 - title_length / 2 - 1;  // from left
    if (start >= 2 && start + title_length + 2 <= box - 1) return width;
  }
}

class PickList {
 public:
  PickList(int type, int left, int top, int attr, int n, const char* const* items)
      : left_(left), top_(top), attr_(attr), n_(n) {
    // Only the pointers are kept, so the texts must stay valid until run returns.
    for (int i = 0; i < n_; ++i) texts_[static_cast<std::size_t>(i)] = items[i] ? items[i] : "";
    width_ = 0;
    for (int i = 0; i < n_; ++i)
      width_ = std::max(width_, static_cast<int>(std::strlen(text(i))));
    // strlen counts each '&', so the box is one column wider than a hotkey label shows; draw_entry
    // pads by shown_length to fill it.
    width_ = width_for_title(width_, static_cast<int>(std::strlen(text(0))));
    // The bottom edge is row top + n: entry i stands on row top + i, below the title on row top.
    draw_box(type, left_, top_, left_ + width_ + 4, top_ + n_, attr_, text(0));
    for (int i = 1; i < n_; ++i) {
      if (is_separator(text(i))) {
        draw_separator(i);
        // A zero hotkey keeps separators out of the hotkey search in run.
        hotkeys_[static_cast<std::size_t>(i)] = 0;
      } else {
        console::set_attribute(attr_);
        console::go_to(left_ + 2, top_ + i);
        hotkeys_[static_cast<std::size_t>(i)] = print_hot_label(text(i), attr_);
      }
    }
  }

  int run(int sel) {
    int current = sel;
    int last_move = 0;  // key::up, key::down or 0
    for (;;) {
      // The previous pass's move is finished here: the entry left is drawn normal, a separator in
      // the way is stepped over, and the position wraps, so Down from entry n - 1 lands on 1.
      if (last_move == key::up) {
        draw_entry(current + 1, false);
        if (in_list(current) && is_separator(text(current))) --current;
        if (current < 1) current = n_ - 1;
      } else if (last_move == key::down) {
        draw_entry(current - 1, false);
        if (in_list(current) && is_separator(text(current))) ++current;
        if (current > n_ - 1) current = 1;
      }
      last_move = 0;
      draw_entry(current, true);
      console::go_to(left_ + 2, top_ + current);

      int k = console::read_key_byte();
      if (k == 0) {
        k = read_ext_key();
        if (k == key::up) {
          --current;
          last_move = key::up;
        } else if (k == key::down) {
          ++current;
          last_move = key::down;
        } else if (k == key::left || k == key::right) {
          return -1;
        }
        continue;  // any other extended key, and Ctrl+End, is ignored
      }
      if (k == key::space) {
        ++current;
        last_move = key::down;
        continue;
      }
      // Hotkeys are stored upper-cased, so 'o' and 'O' both match; the first entry with that key
      // wins, ahead of Enter and Esc.
      const int wanted = upper(k);
      for (int i = 1; i < n_; ++i) {
        if (hotkeys_[static_cast<std::size_t>(i)] != 0 &&
            static_cast<unsigned char>(hotkeys_[static_cast<std::size_t>(i)]) == wanted) {
          draw_entry(current, false);
          current = i;
          draw_entry(current, true);
          return current;
        }
      }
      if (k == key::enter) return current;
      if (k == key::esc) return -1;
      console::ring_bell();
    }
  }

 private:
  const char* text(int i) const { return texts_[static_cast<std::size_t>(i)]; }
  bool in_list(int i) const { return i >= 1 && i <= n_ - 1; }

  void draw_separator(int i) {
    console::set_attribute(attr_);
    console::go_to(left_ + 1, top_ + i);
    put_char_n(width_ + 3, 0xC4);
  }

  // An entry in normal or inverse colours: a blank, the label, blanks up to
  // w + 2 columns.
  void draw_entry(int i, bool highlighted) {
    if (!in_list(i)) return;
    if (is_separator(text(i))) {
      draw_separator(i);
      return;
    }
    // Inverse clears bit 7 too: attr 0x1F gives ~0x1F & 0x7F = 0x60.
    const int shown_attr = (highlighted ? ~attr_ : attr_) & 0x7F;
    console::set_attribute(shown_attr);
    console::go_to(left_ + 1, top_ + i);
    console::put_char(' ');
    print_hot_label(text(i), shown_attr);
    // Pads the entry to width + 2 columns from left + 1: width 12 with "&Open" gives 1 + 4 + 9 =
    // 14.
    put_spaces(width_ + 2 - 1 - shown_length(text(i)));
  }

  int left_, top_, attr_, n_;
  int width_ = 0;
  std::array<const char*, kMaxTexts> texts_{};
  std::array<char, kMaxTexts> hotkeys_{};
};

}  // namespace

char print_hot_label(const char* text, int attr) {
  char hotkey = 0;
  for (const char* p = text; p && *p; ++p) {
    if (*p == '&' && p[1] != '\0') {
      console::set_attribute((attr | 0x0F) & 0x7F);
      ++p;
      console::put_char(static_cast<unsigned char>(*p));
      hotkey = static_cast<char>(upper(static_cast<unsigned char>(*p)));
      console::set_attribute(attr & 0x7F);
    } else {
      console::put_char(static_cast<unsigned char>(*p));
    }
  }
  return hotkey;
}

int pick_list(int type, int left, int top, int attr, int n, int sel, const char* const* items) {
  n = std::min(n, kMaxTexts);
  // A title alone (n < 2) or no items returns -1 before anything is drawn; sel is clamped into 1
  // to n - 1, so 0 starts on the first entry.
  if (n < 2 || !items) return -1;
  PickList list(type, left, top, attr, n, items);
  return list.run(std::clamp(sel, 1, n - 1));
}

int pick_list_from_lines(int type, int left, int top, int attr, int n, int sel, int first_line) {
  std::array<const char*, kMaxTexts> texts{};
  n = std::clamp(n, 0, kMaxTexts);
  // A line beyond those read gives an empty entry.
  for (int i = 0; i < n; ++i) texts[static_cast<std::size_t>(i)] = message(first_line + i);
  return pick_list(type, left, top, attr, n, sel, texts.data());
}

}  // namespace ui
