// The screen echo of a printed journal list. The entries' lines scroll
// through the list window far faster than anyone can read them, and only
// the window's last rows can be seen when the screen is next shown; so the
// lines are put off and, when the screen is next used, only the last
// window-full of them is written, which leaves the screen exactly as
// writing every line would have.
#pragma once
#include <vector>

#include "records/journal_record.h"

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

  std::vector<Line> lines_;  // a ring of the last lines put off
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  bool dropped_ = false;  // earlier lines scrolled away unwritten
};

}  // namespace journal
