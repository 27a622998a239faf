// The company block that opens the printed page headers of every program:
// the five address lines of the company record, and beside them the
// report's title, today's date with the page number, the period of the
// report, and the note lines. Each program lays it out with its own
// labels and in its own variant of a few rows; the lines after the block
// (the account or class line, the column titles) are the program's.
#pragma once
#include <functional>
#include <string>

#include "app/printout.h"
#include "records/packed_date.h"

namespace app {

struct CompanyBlockLayout {
  // Row 1, beside address line 1: the title in 31 columns between code
  // slots 4 and 5; with title_in_codes false, the text as it is (a report
  // without a title of its own on that row).
  std::string title;
  bool title_in_codes = true;
  // Row 2, beside address line 2: the date's label in five columns (cut to
  // five characters with date_label_cut) and today's date, as DD-MM-YYYY
  // of the clock, or, when long_date is set, that date as D-MM-YYYY in ten
  // columns; then the page's label right-aligned in 51 columns and the
  // page number in five.
  int date_label_line = 0;
  bool date_label_cut = false;
  records::PackedDate long_date = 0;
  int page_label_line = 0;
  // Row 3: with a period, address line 3 in 40 columns and what period
  // writes after it on the row; without one (null), address line 3 alone
  // in 31 columns.
  std::function<void()> period = nullptr;
  // Rows 4 and 5, beside address lines 4 and 5: the labels of the company's
  // note line and print note, each shown only when its note is not empty.
  int note_label_line = 0;
  int print_note_label_line = 0;
  // The end of every row ("\n", or "\n\r").
  const char* line_end = "\n";
};

// Writes the five rows of the block for page `page`, each after the left
// margin of the printout.
void print_company_block(const Printout& printout, int page, const CompanyBlockLayout& layout);

// How a program writes the dates a report runs from and to beside address
// line 3: the period's label, then each date that is set after its own
// label, each piece in its printf format (a message line, and the date as
// D-MM-YYYY after the date's label).
struct PeriodLayout {
  int label_line;
  const char* label_format;
  int from_line;
  const char* from_format;
  int to_line;
  const char* to_format;
};

// The period from `from` to `to` (0: open) in the layout; nothing when
// neither date is set.
void print_period(const PeriodLayout& layout, records::PackedDate from, records::PackedDate to);

}  // namespace app
