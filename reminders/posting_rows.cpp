/*
 * Writes the reminder run's journal entries as rows of the screen list and chooses how many
 * decimals a currency's amounts get. show_posting_line sizes each field from the entry's own
 * numbers, prints the fields in their colours, and puts the amount in the debit or credit column
 * of the reminded account. It also adds the entry to the run's sums and ends the row with the
 * record number. show_posting_currency_line adds a second row with the side currency and side
 * amount. Both decimal choices come from currency_decimals, which reads the company's rate for the
 * currency.
 */
#include "reminders/posting_rows.h"

#include <algorithm>
#include <string>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "records/account_chain.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"

namespace plomet {

namespace {

// The text field's width when every other field has its minimum width; each column that a wider
// field takes comes off it.
constexpr int kTextColumns = 16;
// The blanks beside the amount that tell a debit from a credit.
constexpr int kAmountGap = 10;

void text_colour(int k) { console::set_foreground(ui::colour(k)); }

// Tests the first character of the decimal text: 5100 gives "5100" and true, while a negative
// account starts with '-' and gives false.
bool begins_with_five(std::int32_t account) { return std::to_string(account).front() == '5'; }

using app::currency_text;

}  // namespace

// The cut is at 99: a rate of 100 gives 0 decimals and a rate of 99 gives 2.
int currency_decimals(int index) { return records::currency_rate(ui::company_record, index) > 99 ? 0 : 2; }

// Only widths 13 and 15 get a fixed-width format; any other width gives an unwidened one, so width
// 14 at rate 150 gives "%.0lf". Each result is a string literal and stays valid.
const char* currency_amount_format(int index, int width) {
  const bool whole_units = currency_decimals(index) == 0;
  switch (width) {
    case 13: return whole_units ? "%13.0lf" : "%13.2lf";
    case 15: return whole_units ? "%15.0lf" : "%15.2lf";
    default: return whole_units ? "%.0lf" : "%.2lf";
  }
}

void show_posting_line(ReminderRun& run, std::int32_t entry_number, const records::JournalRecord& entry) {
  // The row fills the window's 78 columns. A number that fills its field
  // (or runs past it) takes one column more for a blank after it, and the
  // currency code the columns it needs: all from the text, so that the
  // numbers never run into each other and the row keeps its width. The
  // record number's columns beyond five come off the blanks of the
  // amount's place.
  const app::CurrencyText currency = currency_text(entry.entry_currency);
  // Worked example: a debit account whose decimal length is 7 gives width 8 and takes 1 from the
  // text. A credit account of length 3 keeps the minimum 7, and with a document and a currency
  // code at their minimums the text keeps 15 of its 16 columns.
  const int debit_width = std::max(7, app::decimal_length(entry.debit_account) + 1);
  const int credit_width = std::max(7, app::decimal_length(entry.credit_account) + 1);
  const int document_width = std::max(5, app::decimal_length(entry.document_number) + 1);
  const int currency_width = std::max(3, static_cast<int>(currency.size()));
  const int taken = (debit_width - 7) + (credit_width - 7) + (document_width - 5) + (currency_width - 3);
  // Clamped at 0, so substr and "%-*s" never get a negative width when wide fields take more than
  // 16 columns.
  const int text_width = std::max(kTextColumns - taken, 0);
  const int number_width = std::max(5, app::decimal_length(entry_number));
  // A record number of length 6 gives number_width 6 and a gap of 9, which keeps the row at 78
  // columns.
  const int amount_gap = std::max(kAmountGap - (number_width - 5), 0);
  const std::string text = records::slot_string(entry.entry_text).substr(0, static_cast<std::size_t>(text_width));
  text_colour(1023);
  console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(entry.entry_date)));
  text_colour(1011);
  console::print("%-*ld", debit_width, static_cast<long>(entry.debit_account));
  text_colour(1012);
  console::print("%-*ld", credit_width, static_cast<long>(entry.credit_account));
  text_colour(1010);
  console::print("%-*ld", document_width, static_cast<long>(entry.document_number));
  console::print("%-*s ", text_width, text.c_str());
  text_colour(1022);
  console::print("%-3s ", currency.c_str());
  text_colour(1023);
  const app::ScreenField amount = app::screen_amount(entry.amount, 15);
  // A debit amount comes before the gap and a credit amount after it, so the two sit in different
  // columns. The asterisk field is 16 characters, the same as a 15-wide amount and its blank, so
  // the row keeps its width.
  switch (records::chain_side(entry, run.reminder_account)) {
    case records::ChainSide::debit:
      console::print("%s ", amount.c_str());
      ui::put_spaces(amount_gap);
      break;
    case records::ChainSide::credit:
      ui::put_spaces(amount_gap);
      console::print("%s ", amount.c_str());
      break;
    case records::ChainSide::none:
      console::print("*************.**");
      ui::put_spaces(amount_gap);
      break;
  }
  // Every entry is added to the sums, whichever side of the reminded account it falls on.
  add_to_sums(run, entry);
  // The record number is highlighted only for an unsettled entry with an account whose text begins
  // with '5'.
  const bool highlighted = !records::is_settled(entry) &&
                           (begins_with_five(entry.debit_account) || begins_with_five(entry.credit_account));
  text_colour(highlighted ? 1023 : 1011);
  console::print("%*d", number_width, static_cast<int>(entry_number));
  text_colour(1010);
}

void show_posting_currency_line(const ReminderRun& run, const records::JournalRecord& entry) {
  // The 43 blanks are the date, the three numbers and the text at their minimum widths. They put
  // the side currency under the entry's currency column.
  ui::put_spaces(43);
  switch (records::chain_side(entry, run.reminder_account)) {
    case records::ChainSide::debit:
      text_colour(1022);
      console::print("%-3s ", currency_text(entry.debit_currency).c_str());
      text_colour(1023);
      console::print("%s\n\r",
                     app::screen_amount(entry.debit_side_amount, 15, currency_decimals(entry.debit_currency)).c_str());
      break;
    case records::ChainSide::credit:
      text_colour(1022);
      console::print("%-3s ", currency_text(entry.credit_currency).c_str());
      // These 10 blanks match kAmountGap, so a credit side amount lands in the credit column of a
      // row whose record number has at most five digits.
      ui::put_spaces(10);
      text_colour(1023);
      console::print("%s\n\r",
                     app::screen_amount(entry.credit_side_amount, 15, currency_decimals(entry.credit_currency)).c_str());
      break;
    case records::ChainSide::none:
      // An entry off the reminded account only ends the row.
      console::print("\n\r");
      break;
  }
  text_colour(1010);
}

}  // namespace plomet
