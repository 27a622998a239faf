#include "ui/menu_bar.h"

#include <algorithm>

#include "console/console.h"
#include "console/screen.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"

namespace ui {
namespace {

constexpr int kItems = 12;
constexpr int kPageSize = 6;

// The item under the cursor (1 to 12) and the first item (1 or 7) of the
// page on screen.
int menu_current = 1;
int menu_page_first = 1;

// The item text and then its first character again in the hotkey colour.
void paint_item(int text_colour, int hotkey_colour) {
  const char* text = message(menu_current);
  menu_item_goto();
  console::set_attribute(colour(text_colour));
  // A text longer than its twelve columns runs on, but never past the
  // row's last column (where it would wrap onto the next row).
  const int room = std::max(screen_width - console::cursor_x() + 1, 0);
  console::print("%-*.*s", std::min(12, room), room, text);
  menu_item_goto();
  console::set_attribute(colour(hotkey_colour));
  if (text[0] != '\0') console::put_char(static_cast<unsigned char>(text[0]));
}

void paint_item_marked(int text_colour, int hotkey_colour) {
  paint_item(text_colour, hotkey_colour);
  menu_item_goto();
  console::set_attribute(colour(960));
}

// The item typed: a letter compared with the first characters, bit 5
// cleared (so lower case chooses upper case). 0 when none matches.
int item_for_letter(int key) {
  const int wanted = key & ~0x20;
  for (int i = 1; i <= kItems; ++i)
    if (static_cast<unsigned char>(message(i)[0]) == wanted) return i;
  return 0;
}

// Item `item` becomes current and is drawn chosen, on its own page: the
// page is drawn first when the item stands on the other one.
short choose(int item) {
  const bool other_page = (item <= kPageSize) != (menu_page_first == 1);
  menu_current = item;
  if (other_page) menu_page_draw();
  menu_item_chosen();
  return static_cast<short>(item);
}

}  // namespace

void place_menu_cursor(int item) {
  menu_current = item;
  menu_page_first = item <= kPageSize ? 1 : kPageSize + 1;
}

void menu_item_goto() { console::go_to(3 + 13 * (menu_current - menu_page_first), 2); }

void menu_item_normal() { paint_item(961, 963); }
void menu_item_cursor() { paint_item_marked(965, 966); }
void menu_item_chosen() { paint_item_marked(967, 968); }

void menu_page_draw() {
  menu_page_first = menu_current <= kPageSize ? 1 : kPageSize + 1;
  const int kept = menu_current;
  for (int item = menu_page_first + kPageSize - 1; item >= menu_page_first; --item) {
    menu_current = item;
    menu_item_normal();
  }
  menu_current = kept;
}

short menu_bar() {
  menu_page_draw();
  for (;;) {
    menu_item_cursor();
    int k = console::read_key_byte();
    if (k == 0) {
      k = read_ext_key();
      if (k == key::left) {
        menu_item_normal();
        if (--menu_current < 1) {
          menu_current = kItems;
          menu_page_draw();
        } else if (menu_current == kPageSize) {
          menu_page_draw();
        }
      } else if (k == key::right) {
        menu_item_normal();
        if (++menu_current > kItems) {
          menu_current = 1;
          menu_page_draw();
        } else if (menu_current == kPageSize + 1) {
          menu_page_draw();
        }
      } else if (k == key::up || k == key::down) {
        menu_current += menu_current > kPageSize ? -kPageSize : kPageSize;
        menu_page_draw();
      } else {
        menu_page_draw();  // any other extended key, and the 0 after help
      }
      continue;
    }
    if (k == key::enter || k == key::line_feed) return choose(menu_current);
    if (k > 0x40 && k < 0x100) {
      menu_item_normal();
      if (const int item = item_for_letter(k)) return choose(item);
    }
    if (k >= '1' && k <= '9') {
      menu_item_normal();
      return choose(k - '0');
    }
    if (k == '0') {
      console::set_attribute(colour(1010));
      return 0;
    }
    console::ring_bell();
    if (k == key::ctrl_c) return 0;
  }
}

}  // namespace ui
