// The screen echo of a printed run that shows one line for each journal
// entry it prints (the journal list, the VAT journal, the export): the
// lines are put off (ui::PutOffRows) and only the last of them are
// written when the screen is next used. Each program says how its line is
// written in an EntryLineWriter.
#pragma once
#include <cstddef>

#include "records/journal_record.h"
#include "ui/put_off_rows.h"

namespace ui {

struct EntryLineWriter {
  // Writes the line of entry e, record n, at the cursor.
  void (*write_line)(const records::JournalRecord& e, long n);
  // The columns the line takes; 0 when its texts hold a character that
  // moves the cursor or rings the bell, so that it cannot be told without
  // writing it: such a line is written at once.
  int (*line_length)(const records::JournalRecord& e, long n);
  // Sets what the last line left out would have left for the first one
  // written: its attribute.
  void (*after_left_out)();
  // Whether a line runs on from where the one before it ended: the echo
  // then counts where the lines left out took the cursor, and writes the
  // kept ones from there.
  bool lines_run_on = false;
};

class EntryLineEcho {
 public:
  // capacity: the lines kept, enough to fill the list window of
  // window_rows rows from top to bottom whatever stood there before.
  EntryLineEcho(const EntryLineWriter& writer, int window_rows, std::size_t capacity);

  // The line of entry e, record number n.
  void add(const records::JournalRecord& e, long n);

 private:
  struct Line {
    records::JournalRecord entry;
    long n;
    int length;
  };
  void write_kept(RowRing<Line>& kept);

  EntryLineWriter writer_;
  int window_rows_;
  // Where the next line starts (window-relative), as far as the lines left
  // out took the cursor; only for lines that run on.
  int x_ = 1, y_ = 1;
  PutOffRows<Line> lines_;
};

}  // namespace ui
