// The lines of a program's text file that the library shows for it, each
// at the program's own number. Each program gives them whole, as one
// ProfileLines declared in its lines header beside the names of its other
// lines, to its profile (app/program_profile.h); a line the program does
// not have stays -1, and what would show it does nothing for that program.
#pragma once

namespace app {

struct ProfileLines {
  // --- The start-up frame (app/startup.h) ---------------------------------
  // The company record there but not to be opened or read: the file's name
  // and the reason after it (loaded in the language of argument 3).
  int company_unreadable = -1;
  // VAT table: when it cannot be read, the file's name and the reason after
  // it; -1 reads none.
  int vat_table_missing = -1;
  // Accounts file: when it cannot be opened, the file's name and the reason
  // after it (-1: the program opens none in the frame); a header whose count
  // the file cannot hold (the file is damaged and the program ends).
  int accounts_missing = -1;
  int accounts_damaged = -1;
  // A chart of more accounts than the index holds (4999), the count after
  // it. The programs that work through the index end there; the others say
  // it and go on.
  int chart_too_large = -1;
  // Journal file: when it cannot be opened (-1: the program opens none in
  // the frame), when its header cannot be read, and a header whose count
  // the file cannot hold.
  int journal_missing = -1;
  int journal_header = -1;
  int journal_damaged = -1;

  // --- The main loop (app/main_loop.h) ------------------------------------
  // The archive warning box's title and text, drawn before every menu
  // choice while the journal's archive state is not 0 (where and how: the
  // profile's ArchiveWarningBox); -1: the program draws no such box.
  int archive_title = -1;
  int archive_text = -1;

  // --- Reports and printouts ----------------------------------------------
  // A report whose read fails: the message shown (the file's name after
  // it) and the line that ends the printout or exchange file begun (the
  // file's name after it).
  int read_failed = -1;
  int incomplete = -1;
  // A printer device that cannot be opened: the message shown, nothing
  // printed.
  int printer_open_failed = -1;
  // A printout whose write or close failed: the message shown (the
  // printout's name after it).
  int printout_failed = -1;

  // --- The lines every program shares (app/shared_lines.h) ----------------
  // The first line of their block: the company hold, what became of a
  // change that did not finish and the name of each kind, the reasons a
  // file call failed. shared_line gives each of them.
  int shared_block = -1;
  // A change file that cannot be trusted (app/unfinished_change.h): the
  // line, the change file's name after it.
  int untrusted_change = -1;
  // A change whose change file was removed but whose removal did not reach
  // the disk (app/company_change.h): the line, the change file's name after
  // it; -1 where the program makes no change.
  int written_not_on_disk = -1;

  // The line of the shared block at `offset`, or -1 for a program without
  // the block.
  [[nodiscard]] constexpr int shared_line(int offset) const { return shared_block < 0 ? -1 : shared_block + offset; }
};

}  // namespace app
