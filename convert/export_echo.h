// The screen echo of the journal's export. The entries' lines run through
// the list window far faster than anyone can read them, and only its last
// rows can be seen when the screen is next shown; so the lines are put off
// and, when the screen is next used, only the last of them are written,
// which leaves the screen as writing every line would have.
#pragma once
#include "records/journal_record.h"
#include "ui/row_ring.h"

namespace convert {

class ExportEcho {
 public:
  // rows: the height of the list window.
  explicit ExportEcho(int rows);
  ~ExportEcho();
  ExportEcho(const ExportEcho&) = delete;
  ExportEcho& operator=(const ExportEcho&) = delete;

  // The line of entry e, record number n (show_convert_journal_line).
  void add(const records::JournalRecord& e, long n);

 private:
  struct Line {
    records::JournalRecord entry;
    long n;
  };
  static void write(void* self);
  void write_lines();

  // Each line ends at least one row but need not fill it: twice the
  // window's rows of lines scroll away whatever stood there before them.
  ui::RowRing<Line> lines_;
};

}  // namespace convert
