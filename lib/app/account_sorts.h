// The sort of the accounts file by number, which the chart-of-accounts and
// trial-balance programs run, and the pieces every sort of the chart
// shares (the chart-of-accounts program's sort by name among them). The
// two number orders sort the account numbers of the index in memory
// (records/account_index_sort.h) and then move every record to its new
// place through a temporary copy "MASTMP." + company number in the current
// directory. A sort is all or nothing across a stop at any moment: a sort
// that stops is put back by the next start of any program. A program that
// runs the number sort gives its lines and screen as a NumberSortVariant.
#pragma once
#include "app/company_change.h"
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

// The pieces of every sort of the chart. The chart's records 0 to n kept
// whole in the change that guards the sort, before the first record moves
// (one region, on the disk before the first write).
[[nodiscard]] console::IoResult keep_chart(CompanyChange& change, console::RecordFile& accounts, int n);
// state_word written into the header of the sorted chart.
[[nodiscard]] console::IoResult write_state_word(console::RecordFile& accounts,
                                                 records::AccountFileState state_word);
// The index cells 1 to n refilled from the accounts file as it stands (after
// a sort was put back); a record that cannot be read leaves the rest as they
// were.
void refill_index(console::RecordFile& accounts, records::AccountIndex& index, int n);

}  // namespace app
