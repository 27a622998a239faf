// The screen echo of a printed journal list: the entries' lines
// (show_journal_line) are put off, and only the last window-full of them is
// written when the screen is next used (ui::EntryLineEcho).
#pragma once
#include "ui/entry_line_echo.h"

namespace journal {

class ListEcho : public ui::EntryLineEcho {
 public:
  // rows: the height of the list window.
  explicit ListEcho(int rows);
};

}  // namespace journal
