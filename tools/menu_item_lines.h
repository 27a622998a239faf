// The lines of the menu text file ("TAVIRO." + language) that the user
// changes in the menu program with F9: the title of item k at line 12 + k
// and its command at line 79 + k, for the 32 items. A test holds them to
// the menu program's own names for these lines.
#pragma once

namespace menu_item_lines {

constexpr int kFirstItemTitle = 12;    // item k: line 12 + k
constexpr int kFirstItemCommand = 79;  // item k: line 79 + k
constexpr int kItems = 32;

// True for a line the user edits with F9.
constexpr bool is_item_line(int n) {
  return (n > kFirstItemTitle && n <= kFirstItemTitle + kItems) ||
         (n > kFirstItemCommand && n <= kFirstItemCommand + kItems);
}

}  // namespace menu_item_lines
