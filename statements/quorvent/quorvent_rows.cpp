// The balance-sheet program's screen rows of a listed entry: the common
// head (date, debit and credit account), then either layout N (document,
// VAT code, description, the amount in the debit or credit column) or the
// layout with a running balance, then the record number in the colour of
// the entry's mark; in currency mode a second row with the account side's
// currency and amount. A row keeps within the window: account numbers of
// more than seven digits, record numbers of more than five and the
// currency letter take their columns from the description (in layout N
// first from the window's columns the row leaves free), and an amount too
// wide for its field fills it with '*'. The description also gives the
// blank that keeps a VAT code off it, and in the layout with a running
// balance the blank that keeps a currency letter off an amount filling its
// field, and the blank between a credit amount and a balance filling its
// field: nothing of the row touches a figure.
#include "statements/quorvent/quorvent_rows.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "statements/quorvent/quorvent_lines.h"
#include "statements/shared/statement_rows.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace statements {
namespace {

using app::currency_text;

// Layout N fills this many columns, one fewer with a currency code; the
// layout with a running balance fills the window.
constexpr int kLayoutNWidth = 92;

// The columns the head's account numbers take beyond their seven.
int head_columns_beyond() {
  const records::JournalRecord& e = state.entry;
  return app::columns_beyond(e.debit_account, 7) + app::columns_beyond(e.credit_account, 7);
}

// The record number: text colour 1011 for a settled entry, 1023 for a
// plain one, else the attribute of its colour mark; then colour 1010.
void show_record_number(int record, int width) {
  const records::JournalRecord& e = state.entry;
  if (records::is_settled(e)) {
    text_colour(1011);
  } else if (e.entry_mark == 0) {
    text_colour(1023);
  } else {
    console::set_attribute((e.entry_mark + 72) & 0x7F);
  }
  console::print("%*ld", width, static_cast<long>(record));
  console::set_attribute(ui::colour(1010));
}

// The columns the VAT code's digit and the blank after it need beyond the
// code's one column: the description gives that blank.
int vat_code_columns_beyond() { return state.entry.vat_code != 0 ? 1 : 0; }

// The VAT code in one column and, after a code, a blank.
void show_vat_code() {
  const records::JournalRecord& e = state.entry;
  text_colour(1011);
  if (e.vat_code != 0) {
    console::print("%s ", app::screen_number(e.vat_code, 1).c_str());
  } else {
    console::print(" ");
  }
}

// Layout N; the record number follows in `number_width` columns, at least
// one of them blank, so that it never runs into a credit amount.
void show_layout_n(records::ChainSide side, int record, int number_width) {
  const records::JournalRecord& e = state.entry;
  char document[16];
  std::snprintf(document, sizeof document, "%-7ld", static_cast<long>(e.document_number));
  text_colour(1010);
  console::print("%-4.4s ", document);
  show_vat_code();
  const bool with_code = e.entry_currency != 0;
  const int row_width = kLayoutNWidth - (with_code ? 1 : 0) - 5 + number_width;
  // The window's free columns go to the numbers; the VAT code's blank
  // comes from the description, so that the amounts keep their columns.
  int wanted = std::max(head_columns_beyond() + row_width - ui::screen_width, 0) + vat_code_columns_beyond();
  const int text_width = app::give_columns(with_code ? 23 : 28, wanted);
  const std::string text = records::slot_string(e.entry_text);
  console::print("%-*.*s ", text_width, text_width, text.c_str());
  if (with_code) {
    text_colour(1022);
    console::print("%-3s ", currency_text(e.entry_currency).c_str());
  }
  if (side == records::ChainSide::debit) {
    text_colour(1011);
    show_amount(e.amount, 15);
    ui::put_spaces(14);
  } else if (side == records::ChainSide::credit) {
    ui::put_spaces(14);
    text_colour(1012);
    show_amount(e.amount, 15);
  } else {
    text_colour(1023);
    console::print("************.** ");
    ui::put_spaces(10);
  }
  show_record_number(record, number_width);
}

// The layout with a running balance, which fills the window: the
// currency letter, the numbers wider than their fields and the blanks that
// keep figures apart take their columns from the description.
void show_layout_with_balance(records::ChainSide side, int record) {
  const records::JournalRecord& e = state.entry;
  const app::CurrencyText code = e.entry_currency != 0 ? currency_text(e.entry_currency) : app::CurrencyText();
  const int letter = code.empty() ? 0 : 1;
  const bool debit = side == records::ChainSide::debit;
  const bool credit = side == records::ChainSide::credit;
  const app::ScreenField amount = app::screen_amount(e.amount, 14);
  const app::ScreenField balance = app::screen_amount(state.statement_debit - state.statement_credit, 15);
  // A figure that fills its field has no blank of its own before it: after
  // the currency letter a debit amount that fills its field gets one, and
  // after a credit amount (whose last column is always a digit or a '*')
  // a balance that fills its field.
  const int letter_blank = letter != 0 && debit && amount.full() ? 1 : 0;
  const int balance_blank = credit && balance.full() ? 1 : 0;
  int wanted = head_columns_beyond() + vat_code_columns_beyond() + letter + letter_blank + balance_blank +
               app::columns_beyond(record, 5);
  const int text_width = app::give_columns(22, wanted);
  show_vat_code();
  text_colour(1010);
  console::print("%-*.*s ", text_width, text_width, records::slot_string(e.entry_text).c_str());
  if (letter != 0) {
    text_colour(1022);
    console::print("%1.1s", code.c_str());
    if (letter_blank != 0) console::print(" ");
  }
  text_colour(1011);
  if (debit) {
    console::put_text(amount.c_str());
  } else {
    ui::put_spaces(14);
  }
  text_colour(1012);
  if (credit) {
    console::put_text(amount.c_str());
  } else {
    ui::put_spaces(14);
  }
  if (balance_blank != 0) console::print(" ");
  text_colour(1023);
  console::put_text(balance.c_str());
  console::print(" ");
  show_record_number(record, std::max(5, app::decimal_length(record)));
}

}  // namespace

void draw_statement_line(int record) {
  const records::ChainSide side = statement_side();
  show_row_head(7);
  if (layout_without_balance()) {
    show_layout_n(side, record, 5 + app::columns_beyond(record, 4));
  } else {
    show_layout_with_balance(side, record);
  }
  end_screen_row();
}

void show_statement_currency_line() {
  const records::JournalRecord& e = state.entry;
  const records::ChainSide side = statement_side();
  if (layout_without_balance()) {
    ui::put_spaces(43);
    if (side == records::ChainSide::debit) {
      text_colour(1022);
      console::print("%-3s ", currency_text(e.debit_currency).c_str());
      text_colour(1011);
      show_amount(e.debit_side_amount, 15);
      console::print("%1.1s\n\r", ui::message(quorvent::line::debit_letter));
    } else if (side == records::ChainSide::credit) {
      text_colour(1022);
      console::print("%-3s ", currency_text(e.credit_currency).c_str());
      text_colour(1012);
      show_amount(e.credit_side_amount, 15);
      console::print("%1.1s\n\r", ui::message(quorvent::line::credit_letter));
    }
  } else {
    ui::put_spaces(38);
    if (side == records::ChainSide::debit) {
      text_colour(1022);
      console::print("%-3.3s ", currency_text(e.debit_currency).c_str());
      ui::put_spaces(4);
      text_colour(1011);
      show_amount(e.debit_side_amount, 15);
      console::print("%1.1s", ui::message(quorvent::line::debit_letter));
      ui::put_spaces(16);
    } else if (side == records::ChainSide::credit) {
      text_colour(1022);
      console::print("%-3.3s ", currency_text(e.credit_currency).c_str());
      ui::put_spaces(18);
      text_colour(1012);
      show_amount(e.credit_side_amount, 15);
      console::print("%1.1s", ui::message(quorvent::line::credit_letter));
      ui::put_spaces(2);
    }
    show_currency_balance(12);
  }
  text_colour(1010);
  end_screen_row();
}

}  // namespace statements
