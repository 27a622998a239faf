// The account-statement program's screen rows of a listed entry. Every
// row starts with the date, the debit and the credit account; the side
// letter after an amount is the first character of message line 26
// (debit) or 27 (credit). Only the account's side is written.
#include <string>

#include "app/amounts.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "statements/statement_rows.h"
#include "statements/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace statements {
namespace {

constexpr int kDebitLetterLine = 26;
constexpr int kCreditLetterLine = 27;

std::string currency_text(int index) { return std::string(records::currency_code(ui::company_record, index)); }

// Layout key 'N' selects the rows without a running balance; every other key gets the balance
// column.
bool layout_without_balance() { return state.statement_layout_key == 'N'; }

void print_amount(const char* field, const char* format, double value) {
  console::print(field, app::format_amount(format, value));
}

// The callers' formats are "%1.1s", sometimes followed by the row's line end, so only the
// message's first character is written.
void show_side_letter(records::ChainSide side, const char* format) {
  console::print(format, ui::message(side == records::ChainSide::debit ? kDebitLetterLine : kCreditLetterLine));
}

// Date as ddmmyy, then debit and credit account, each in seven columns with its blank: 21 columns
// that the second rows skip with blanks.
void show_row_head() {
  const records::JournalRecord& e = state.entry;
  text_colour(1023);
  console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(e.entry_date)));
  text_colour(1011);
  console::print("%-6ld ", static_cast<long>(e.debit_account));
  text_colour(1012);
  console::print("%-6ld ", static_cast<long>(e.credit_account));
}

// The record number in text colour 1011 for a settled entry, else 1023.
void show_row_tail(int record) {
  text_colour(records::is_settled(state.entry) ? 1011 : 1023);
  console::print("%5ld", static_cast<long>(record));
  // Text colour 1010 is restored for whatever follows the row.
  text_colour(1010);
}

// The account side's amount in its column colour, with the side letter
// and the blank after it.
void show_side_amount(records::ChainSide side, const char* field, const char* format) {
  // With no side, no amount, letter or colour is written; the callers fill that space themselves.
  if (side == records::ChainSide::none) return;
  text_colour(side == records::ChainSide::debit ? 1011 : 1012);
  print_amount(field, format, state.entry.amount);
  show_side_letter(side, "%1.1s");
}

int side_currency(records::ChainSide side) {
  return side == records::ChainSide::debit ? state.entry.debit_currency : state.entry.credit_currency;
}

double side_currency_amount(records::ChainSide side) {
  return side == records::ChainSide::debit ? state.entry.debit_side_amount : state.entry.credit_side_amount;
}

// The currency code and amount of the account's side (code "%-3s" or
// "%-3.3s", amount in its column colour) and the side letter.
void show_side_currency_amount(records::ChainSide side, const char* code_format, const char* field,
                               const char* format, const char* letter_format) {
  if (side == records::ChainSide::none) return;
  text_colour(1022);
  console::print(code_format, currency_text(side_currency(side)).c_str());
  text_colour(side == records::ChainSide::debit ? 1011 : 1012);
  print_amount(field, format, side_currency_amount(side));
  show_side_letter(side, letter_format);
}

}  // namespace

// Adds the entry to the running sums first, so the balance on this row already includes it;
// draw_entry_line alone draws without adding.
void show_entry_line(int record) {
  add_entry_to_sums();
  draw_entry_line(record);
}

void draw_entry_line(int record) {
  const records::JournalRecord& e = state.entry;
  const records::ChainSide side = statement_side();
  show_row_head();
  const std::string text = records::slot_string(e.entry_text);
  text_colour(1010);
  // Both branches keep the text and currency part the same width. Without a balance it is 32+1
  // text and a 4-column code or blanks. With a balance, a currency entry gives two text columns to
  // the code (30+1+3+1), and an entry without one gets 32+1+2 = 35 as well.
  if (layout_without_balance()) {
    console::print("%-32.32s ", text.c_str());
    if (e.entry_currency == 0) {
      ui::put_spaces(4);
    } else {
      text_colour(1022);
      console::print("%-3s ", currency_text(e.entry_currency).c_str());
    }
  } else if (e.entry_currency == 0) {
    console::print("%-32.32s ", text.c_str());
    ui::put_spaces(2);
  } else {
    console::print("%-30.30s ", text.c_str());
    text_colour(1022);
    console::print("%3.3s ", currency_text(e.entry_currency).c_str());
  }
  show_side_amount(side, "%14s", "%14.2lf");
  // The blank after the side letter is written only when an amount was.
  if (side != records::ChainSide::none) console::print(" ");
  text_colour(1023);
  if (layout_without_balance()) {
    // Where no amount was written, asterisks and blanks fill the amount's place.
    if (side == records::ChainSide::none) {
      console::print("************.**");
      ui::put_spaces(10);
    }
    ui::put_spaces(17);
  } else {
    ui::put_spaces(4);
    // The balance is debit minus credit as summed so far, including this entry when
    // show_entry_line added it.
    print_amount("%14s ", "%14.2lf", state.statement_debit - state.statement_credit);
  }
  show_row_tail(record);
  end_screen_row();
}

// A second row under an entry, giving the currency amount of the account's side and, in the
// balance layout, the running currency balance.
void show_entry_currency_line() {
  const records::ChainSide side = statement_side();
  if (layout_without_balance()) {
    // Passes under the 21-column row head, so the document number stands below the entry text.
    ui::put_spaces(21);
    text_colour(1010);
    console::print("%-6ld ", static_cast<long>(state.entry.document_number));
    ui::put_spaces(26);
    show_side_currency_amount(side, "%-3s", "%15s", "%15.2lf", "%1.1s\n\r");
  } else {
    ui::put_spaces(52);
    show_side_currency_amount(side, "%-3.3s", "%15s", "%15.2lf", "%1.1s");
    ui::put_spaces(4);
    text_colour(1023);
    print_amount("%15s\n\r", "%15.2lf", state.statement_debit_cur - state.statement_credit_cur);
  }
  text_colour(1010);
  end_screen_row();
}

// Same order as show_entry_line: the sums are added before the row that shows the balance.
void show_card_entry_line(int record) {
  add_entry_to_sums();
  draw_card_entry_line(record);
}

void draw_card_entry_line(int record) {
  const records::JournalRecord& e = state.entry;
  const records::ChainSide side = statement_side();
  show_row_head();
  text_colour(1010);
  const std::string text = records::slot_string(e.entry_text);
  if (layout_without_balance()) {
    // Without a balance, the card row puts the document number before the text. The currency code
    // is printed for every entry and is only coloured 1022 when the entry has a currency.
    console::print("%-4ld ", static_cast<long>(e.document_number));
    console::print("%-33.33s ", text.c_str());
    if (e.entry_currency != 0) text_colour(1022);
    console::print("%-3s ", currency_text(e.entry_currency).c_str());
    show_side_amount(side, "%15s", "%15.2lf");
    if (side == records::ChainSide::none) {
      text_colour(1023);
      console::print("************.** ");
      ui::put_spaces(10);
    }
  } else {
    console::print("%-29.29s ", text.c_str());
    text_colour(1022);
    console::print("%3.3s", currency_text(e.entry_currency).c_str());
    // The balance layout narrows the amount fields to 12 columns to make room for the balance
    // after them.
    show_side_amount(side, "%12s", "%12.2lf");
    text_colour(1023);
    print_amount("%12s ", "%12.2lf", state.statement_debit - state.statement_credit);
  }
  show_row_tail(record);
  end_screen_row();
}

// The card's second row starts with seven blanks, then the side's currency code and amount.
void show_card_entry_amounts() {
  const records::ChainSide side = statement_side();
  ui::put_spaces(7);
  text_colour(1012);
  if (layout_without_balance()) {
    ui::put_spaces(29);
    show_side_currency_amount(side, "%-3s ", "%15s", "%15.2lf", "%1.1s\n\r");
  } else {
    ui::put_spaces(30);
    show_side_currency_amount(side, "%-3.3s", "%12s", "%12.2lf", "%1.1s");
    text_colour(1023);
    print_amount("%12s\n\r", "%12.2lf", state.statement_debit_cur - state.statement_credit_cur);
  }
  text_colour(1010);
  end_screen_row();
}

}  // namespace statements
