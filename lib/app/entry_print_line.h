// The printed line of a journal entry as the journal list and the VAT
// journal have it: the date, the accounts and document number, the text,
// the entry's currency and amount; in the detailed layout the line goes on
// with the debit side and a second line holds the credit side, each side
// marked by its letter. The two reports differ only in what
// EntryPrintLayout names; what follows the amount (VAT or record number)
// is each report's own.
#pragma once
#include <functional>
#include <string_view>

#include "app/report_line.h"
#include "records/journal_record.h"

namespace app {

struct EntryPrintLayout {
  int left_margin = 0;
  // The date as D-MM-YYYY in 10 columns, or as DD-MM-YY in 8.
  bool long_date = true;
  // The entry text's column ("%-W.Ws").
  int text_width = 32;
  // What stands between the amount and the rest of the line.
  std::string_view after_amount = " ";
};

// The date, numbers, text, currency and amount, from the left margin.
void print_entry_head(ReportLine& line, const records::JournalRecord& e, const EntryPrintLayout& layout);

// The two sides of a detailed entry: the debit side ends the line, which is
// written, and then line_ended counts it (and may break the page); the
// credit side begins the next line below the debit side's column. Each side
// ends with its mark; the line is left open after the credit side's.
void print_entry_sides(ReportLine& line, const records::JournalRecord& e, const EntryPrintLayout& layout,
                       std::string_view debit_mark, std::string_view credit_mark,
                       const std::function<void()>& line_ended);

}  // namespace app
