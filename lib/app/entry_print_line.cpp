/*
 * Builds a journal entry's printed line into a ReportLine. print_entry_head writes the date,
 * numbers, text, currency and amount after the left margin. After the caller's own text following
 * the amount, print_entry_sides adds the debit side and its mark, then writes the line and calls
 * line_ended. It then starts the next line, from the margin, with the credit side and its mark,
 * and leaves that line open for the caller.
 */
#include "app/entry_print_line.h"

#include "records/packed_date.h"
#include "records/text_slot.h"

namespace app {

namespace {

// The columns from the left margin to the credit side's currency: under
// the debit side's.
constexpr int kCreditSideColumn = 86;

}  // namespace

void print_entry_head(ReportLine& line, const records::JournalRecord& e, const EntryPrintLayout& layout) {
  line.spaces(layout.left_margin);
  if (layout.long_date)
    line.right_text(records::format_date_long(records::date_to_ddmmyyyy(e.entry_date)), 10);
  else
    line.right_text(records::format_date_short(records::date_to_ddmmyy(e.entry_date)), 8);
  line.text(" ");
  line.entry_numbers(e, 6);
  line.left_text(records::slot_text(e.entry_text), layout.text_width, layout.text_width);
  line.text(" ");
  line.currency(e.entry_currency);
  line.text(" ");
  line.amount(e.amount, 18, 2);
  line.text(layout.after_amount);
}

void print_entry_sides(ReportLine& line, const records::JournalRecord& e, const EntryPrintLayout& layout,
                       std::string_view debit_mark, std::string_view credit_mark,
                       const std::function<void()>& line_ended) {
  line.currency(e.debit_currency);
  line.text(" ");
  line.amount(e.debit_side_amount, 18, 2);
  line.right_text(debit_mark, 1);
  line.text("\n");
  // Writing the line before line_ended means a page break it makes falls between the debit and
  // credit lines.
  line.write();
  line_ended();
  line.spaces(layout.left_margin);
  line.spaces(kCreditSideColumn);
  line.currency(e.credit_currency);
  line.text(" ");
  line.amount(e.credit_side_amount, 18, 2);
  line.right_text(credit_mark, 1);
  line.text(" ");
}

}  // namespace app
