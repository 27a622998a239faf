// The screen echo of a printed VAT journal: the entries' lines
// (show_vat_journal_line) are put off, and only the last of them are
// written when the screen is next used (ui::EntryLineEcho), from where the
// cursor would stand after the others: a line runs on from where the one
// before it ended, so the length of every line left out is counted.
#pragma once
#include "ui/entry_line_echo.h"

namespace lumbra {

class VatEcho : public ui::EntryLineEcho {
 public:
  // rows: the height of the list window.
  explicit VatEcho(int rows);
};

}  // namespace lumbra
