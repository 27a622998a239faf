// The screen echo of a printed journal list. The entries' lines scroll
// through the list window far faster than anyone can read them, and only
// the window's last rows can be seen when the screen is next shown; so the
// lines are put off and, when the screen is next used, only the last
// window-full of them is written, which leaves the screen exactly as
// writing every line would have.
#pragma once
#include "records/journal_record.h"
#include "ui/row_ring.h"

namespace journal {

class ListEcho {
 public:
  // rows: the height of the list window.
  explicit ListEcho(int rows);
  ~ListEcho();
  ListEcho(const ListEcho&) = delete;
  ListEcho& operator=(const ListEcho&) = delete;

  // The line of entry e, record number n (show_journal_line).
  void add(const records::JournalRecord& e, int n);

 private:
  struct Line {
    records::JournalRecord entry;
    int n;
  };
  static void write(void* self);
  void write_lines();

  // Each line fills at least one whole row of the window, so a line a
  // window-full back can no longer be seen.
  ui::RowRing<Line> lines_;
};

}  // namespace journal
