// The sorts of the accounts file. The two number orders sort the account
// numbers of the index in memory (records/account_index_sort.h) and then
// move every record to its new place through a temporary copy "MASTMP." +
// company number in the current directory; the name order exchanges
// records in the file itself. Either is all or nothing across a stop at
// any moment: a sort that stops is put back by the next start of any
// program. A program that runs them gives its lines and screen as a
// NumberSortVariant or a NameSortVariant.
#pragma once
#include "console/record_file.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/account_index_sort.h"

namespace app {

// How a program shows the number sort.
struct NumberSortVariant {
  // The message lines are the program's.
  // With the progress bar: a status prompt, the screen area under the bar
  // saved and put back. Without it: the body area cleared, a box with a
  // blinking text instead of the bar.
  bool progress_bar = true;
  int status_line = -1;
  int title_line = -1;
  int caption_line = -1;
  // Each failed call below is said with its file and the reason after the
  // line (app/failed_call.h).
  int create_failure_line = -1;
  // The copy that cannot be deleted after a whole sort.
  int delete_failure_line = -1;
  // A copy of the chart that stands there already (a sort whose records
  // could not go back kept it): nothing is sorted, and the message names
  // it.
  int copy_found_line = -1;
  // A record that cannot be moved: the sort stops and the records go back
  // to their places, the copy with the sort. When they went back, one
  // message says so with the failed call (write_failure_line). When they
  // could not, three say in turn the call that stopped the sort
  // (stopped_line), the call that failed to put the records back (the
  // program's line for a change not put back) and the copy, which then
  // holds the chart as it was before the sort (put_back_failure_line, its
  // name after it).
  int write_failure_line = -1;
  int stopped_line = -1;
  int put_back_failure_line = -1;
  // The exchanges: message line (plus the order where by_order is set),
  // format, place.
  int exchanges_line = -1;
  bool exchanges_line_by_order = true;
  const char* exchanges_format = "%32s %6d";
  int exchanges_x = 40, exchanges_y = 23;
};

// How a program shows the name sort: a box with its title and caption
// while it runs, then the exchanges on row H - 2. A copy of the chart
// found there and a sort that stopped are said with the program's lines.
struct NameSortVariant {
  int title_line = -1;
  int caption_line = -1;
  int copy_found_line = -1;
  int stopped_line = -1;
  int exchanges_line = -1;
};

// Sorts the accounts file by number in the given order and writes
// state_word into the header, all or nothing (a change of the company's
// files, company_change.h, keeps the chart before any record moves). The
// temporary copy is made first, whole and on the disk before it takes its
// name; when it cannot be made, or a file of its name stands there
// already, the accounts file is left untouched (and a file found there
// too). Records of the same number each keep a place of their own. When a
// record cannot be moved, every record goes back to its old place, the
// copy goes, the state word stays and the message says whether the
// records went back. True when the file is sorted.
[[nodiscard]] bool sort_accounts_by_number(console::RecordFile& accounts, records::AccountIndex& index,
                                           records::SortOrder order, records::AccountFileState state_word,
                                           const NumberSortVariant& variant);

// Sorts the accounts file by name in place (records exchanged whole), all
// or nothing as above, refills the index and writes state_word into the
// header. A record that cannot be read or written stops the sort, every
// record goes back to its place, and the variant's stopped line says so.
// Beside a copy left by a number sort it refuses as that sort does (the
// chart may be the one the copy is to be put back over). True when the
// file is sorted.
[[nodiscard]] bool sort_accounts_by_name(console::RecordFile& accounts, records::AccountIndex& index,
                                         records::AccountFileState state_word, const NameSortVariant& variant);

}  // namespace app
