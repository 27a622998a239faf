// The screen echo of the journal's export: the entries' lines
// (show_convert_journal_line) are put off, and only the last of them are
// written when the screen is next used (ui::EntryLineEcho).
#pragma once
#include "ui/entry_line_echo.h"

namespace convert {

class ExportEcho : public ui::EntryLineEcho {
 public:
  // rows: the height of the list window.
  explicit ExportEcho(int rows);
};

}  // namespace convert
