// The screen echo of a printed VAT journal. The entries' lines run through
// the list window far faster than anyone can read them, and only its last
// rows can be seen when the screen is next shown; so the lines are put off
// and, when the screen is next used, only the last of them are written,
// from where the cursor would stand after the others. A line runs on from
// where the one before it ended, so the length of every line left out is
// counted (each fills one row of 96 columns, but a text that moves the
// cursor is written out at once).
#pragma once
#include "records/journal_record.h"
#include "ui/row_ring.h"

namespace lumbra {

class VatEcho {
 public:
  // rows: the height of the list window.
  explicit VatEcho(int rows);
  ~VatEcho();
  VatEcho(const VatEcho&) = delete;
  VatEcho& operator=(const VatEcho&) = delete;

  // The line of entry e, record number n (show_vat_journal_line).
  void add(const records::JournalRecord& e, int n);

 private:
  struct Line {
    records::JournalRecord entry;
    int n;
    int length;
  };
  static void write(void* self);
  void write_lines();

  int rows_;
  // Where the next line starts (window-relative), as far as the lines left
  // out took the cursor.
  int x_ = 1, y_ = 1;
  // Twice the window's rows of lines, each filling at least one row,
  // scroll away whatever stood in the window before them.
  ui::RowRing<Line> lines_;
};

}  // namespace lumbra
