// The account-statement program's screen rows of a listed entry. Every
// row starts with the date, the debit and the credit account; the side
// letter after an amount is the first character of message line 26
// (debit) or 27 (credit). Only the account's side is written. A row keeps
// within the window: account numbers of more than six digits, record and
// document numbers wider than their fields take their columns from the
// blanks of the row and then from its description, and an amount too wide
// for its field fills it with '*'.
#include "statements/conti/conti_rows.h"

#include <algorithm>
#include <string>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "statements/conti/conti_lines.h"
#include "statements/shared/statement_rows.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace statements {
namespace {

using app::currency_text;

// The widths of the rows as the layouts give them: the entry row fills
// the window when the account is one of its sides, the card row of an
// entry with a currency leaves columns free.
constexpr int kCardRowWidthN = 85;
constexpr int kCardRowWidthNoSideN = 96;
constexpr int kCardRowWidth = 85;
constexpr int kCardRowWidthNoSide = 72;

// The record number's field: five columns ("%5ld"), or as many as its
// digits need. Where the field before it ends in a letter (the side letter
// of a card row in layout N), a number of five digits or more takes one
// column more, so that a blank parts them.
int record_width(int record, bool after_letter) {
  return after_letter ? 5 + app::columns_beyond(record, 4) : 5 + app::columns_beyond(record, 5);
}

// The columns the row's account numbers take beyond their six, and its
// record number beyond its five.
int numbers_beyond(int record_width) {
  const records::JournalRecord& e = state.entry;
  return app::columns_beyond(e.debit_account, 6) + app::columns_beyond(e.credit_account, 6) + record_width - 5;
}

void show_side_letter(records::ChainSide side, const char* format) {
  console::print(format, ui::message(side == records::ChainSide::debit ? conti::line::debit : conti::line::credit));
}

// The record number in text colour 1011 for a settled entry, else 1023.
void show_row_tail(int record, int width) {
  text_colour(records::is_settled(state.entry) ? 1011 : 1023);
  console::print("%*ld", width, static_cast<long>(record));
  text_colour(1010);
}

// The account side's amount in its column colour, with the side letter
// and the blank after it.
void show_side_amount(records::ChainSide side, int width) {
  if (side == records::ChainSide::none) return;
  text_colour(side == records::ChainSide::debit ? 1011 : 1012);
  show_amount(state.entry.amount, width);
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
void show_side_currency_amount(records::ChainSide side, const char* code_format, int width,
                               const char* letter_format) {
  if (side == records::ChainSide::none) return;
  text_colour(1022);
  console::print(code_format, currency_text(side_currency(side)).c_str());
  text_colour(side == records::ChainSide::debit ? 1011 : 1012);
  show_amount(side_currency_amount(side), width);
  show_side_letter(side, letter_format);
}

}  // namespace

// The row fills the window: in layout N the numbers wider than their
// fields take their columns from the blanks before the record number, in
// the other layout from the four blanks before the balance, then from the
// description.
void draw_entry_line(int record) {
  const records::JournalRecord& e = state.entry;
  const records::ChainSide side = statement_side();
  show_row_head(6);
  const int number_width = record_width(record, false);
  int wanted = numbers_beyond(number_width);
  const int blanks = app::give_columns(layout_without_balance() ? 17 : 4, wanted);
  const std::string text = records::slot_string(e.entry_text);
  text_colour(1010);
  if (layout_without_balance()) {
    const int width = app::give_columns(32, wanted);
    console::print("%-*.*s ", width, width, text.c_str());
    if (e.entry_currency == 0) {
      ui::put_spaces(4);
    } else {
      text_colour(1022);
      console::print("%-3s ", currency_text(e.entry_currency).c_str());
    }
  } else if (e.entry_currency == 0) {
    const int width = app::give_columns(32, wanted);
    console::print("%-*.*s ", width, width, text.c_str());
    ui::put_spaces(2);
  } else {
    const int width = app::give_columns(30, wanted);
    console::print("%-*.*s ", width, width, text.c_str());
    text_colour(1022);
    console::print("%3.3s ", currency_text(e.entry_currency).c_str());
  }
  show_side_amount(side, 14);
  if (side != records::ChainSide::none) console::print(" ");
  text_colour(1023);
  if (layout_without_balance()) {
    // An entry that names neither side as the account (a broken chain)
    // shows stars in the amount's columns.
    if (side == records::ChainSide::none) console::print("************.** ");
    ui::put_spaces(blanks);
  } else {
    ui::put_spaces(blanks);
    show_amount(state.statement_debit - state.statement_credit, 14);
    console::print(" ");
  }
  show_row_tail(record, number_width);
  end_screen_row();
}

void show_entry_currency_line() {
  const records::ChainSide side = statement_side();
  if (layout_without_balance()) {
    ui::put_spaces(21);
    text_colour(1010);
    console::print("%-6ld ", static_cast<long>(state.entry.document_number));
    ui::put_spaces(26);
    show_side_currency_amount(side, "%-3s", 15, "%1.1s\n\r");
  } else {
    ui::put_spaces(52);
    show_side_currency_amount(side, "%-3.3s", 15, "%1.1s");
    ui::put_spaces(4);
    show_currency_balance(15);
  }
  text_colour(1010);
  end_screen_row();
}

// The row leaves columns of the window free; the numbers wider than their
// fields take those first, then columns of the description.
void draw_card_entry_line(int record) {
  const records::JournalRecord& e = state.entry;
  const records::ChainSide side = statement_side();
  const bool no_side = side == records::ChainSide::none;
  show_row_head(6);
  text_colour(1010);
  const std::string text = records::slot_string(e.entry_text);
  const int number_width = record_width(record, layout_without_balance() && !no_side);
  if (layout_without_balance()) {
    int wanted = numbers_beyond(number_width) + app::columns_beyond(e.document_number, 4) -
                 (ui::screen_width - (no_side ? kCardRowWidthNoSideN : kCardRowWidthN));
    const int width = app::give_columns(33, wanted);
    console::print("%-4ld ", static_cast<long>(e.document_number));
    console::print("%-*.*s ", width, width, text.c_str());
    if (e.entry_currency != 0) text_colour(1022);
    console::print("%-3s ", currency_text(e.entry_currency).c_str());
    show_side_amount(side, 15);
    if (no_side) {
      text_colour(1023);
      console::print("************.** ");
      ui::put_spaces(10);
    }
  } else {
    int wanted = numbers_beyond(number_width) - (ui::screen_width - (no_side ? kCardRowWidthNoSide : kCardRowWidth));
    const int width = app::give_columns(29, wanted);
    console::print("%-*.*s ", width, width, text.c_str());
    text_colour(1022);
    console::print("%3.3s", currency_text(e.entry_currency).c_str());
    show_side_amount(side, 12);
    text_colour(1023);
    show_amount(state.statement_debit - state.statement_credit, 12);
    console::print(" ");
  }
  show_row_tail(record, number_width);
  end_screen_row();
}

void show_card_entry_amounts() {
  const records::ChainSide side = statement_side();
  ui::put_spaces(7);
  text_colour(1012);
  if (layout_without_balance()) {
    ui::put_spaces(29);
    show_side_currency_amount(side, "%-3s ", 15, "%1.1s\n\r");
  } else {
    ui::put_spaces(30);
    show_side_currency_amount(side, "%-3.3s", 12, "%1.1s");
    show_currency_balance(12);
  }
  text_colour(1010);
  end_screen_row();
}

}  // namespace statements
