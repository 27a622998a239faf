// The printed journal list: the device and page frame of the active
// printer profile, the list's page header, one printed line per entry
// (two in the detailed layout) and the printed summary.
#pragma once
#include "app/printout.h"
#include "journal/journal_list_filter.h"
#include "records/journal_record.h"

namespace journal {

// The page header of the journal list:
// address lines 1 to 5 beside the title, today's date and the page
// number, the period, the note line and the print note, then the column
// titles between two rules. Begins after the printout's start of page and
// top margin; counts as ten lines with them.
void print_journal_page_header(int page, const app::Printout& printout, const JournalFilter& filter);

class JournalPrinter {
 public:
  explicit JournalPrinter(const JournalFilter& filter);
  JournalPrinter(const JournalPrinter&) = delete;
  JournalPrinter& operator=(const JournalPrinter&) = delete;

  // Opens the device and starts the job with the first page header. False
  // when the device cannot be opened: the message has been shown and
  // nothing is written.
  [[nodiscard]] bool open();

  // The printed line of entry n, with the page breaks it causes.
  void print_entry(int n, const records::JournalRecord& entry);

  // The summary at the foot of the last page, the end of the job, and the
  // device closed. False when a write failed (the message has been shown).
  [[nodiscard]] bool finish(const JournalListSums& sums);

 private:
  void print_summary_line(const JournalListSums& sums);

  const JournalFilter& filter_;
  app::Printout printout_;
};

}  // namespace journal
