// The balance-sheet program's screen rows of a listed entry: the common
// head (date, debit and credit account), then either layout N (document,
// VAT code, description, the amount in the debit or credit column) or the
// layout with a running balance, then the record number in the colour of
// the entry's mark; in currency mode a second row with the account side's
// currency and amount.
#include <cstdio>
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

// The code is looked up by index in the company record and copied into a std::string.
std::string currency_text(int index) { return std::string(records::currency_code(ui::company_record, index)); }

// 'N' selects the layout without a running balance; any other key gives the balance layout.
bool layout_without_balance() { return state.statement_layout_key == 'N'; }

// The value is formatted with the number format first, then the resulting text is placed with the
// field format.
void print_amount(const char* field, const char* format, double value) {
  console::print(field, app::format_amount(format, value));
}

// The record number: text colour 1011 for a settled entry, 1023 for a
// plain one, else the attribute of its colour mark; then colour 1010.
void show_record_number(int record) {
  const records::JournalRecord& e = state.entry;
  if (records::is_settled(e)) {
    text_colour(1011);
  } else if (e.entry_mark == 0) {
    text_colour(1023);
  } else {
    // A nonzero mark m sets attribute (m + 72) & 0x7F; for example, mark 3 gives 75.
    console::set_attribute((e.entry_mark + 72) & 0x7F);
  }
  console::print("%5ld", static_cast<long>(record));
  console::set_attribute(ui::colour(1010));
}

void show_layout_n(records::ChainSide side) {
  const records::JournalRecord& e = state.entry;
  char document[16];
  // The number is padded to seven and then printed with %-4.4s, so only its first four characters
  // appear.
  std::snprintf(document, sizeof document, "%-7ld", static_cast<long>(e.document_number));
  text_colour(1010);
  console::print("%-4.4s ", document);
  text_colour(1011);
  if (e.vat_code != 0) {
    console::print("%1d", e.vat_code);
  } else {
    console::print(" ");
  }
  const std::string text = records::slot_string(e.entry_text);
  // Without a currency the description takes 28 + 1 columns. With a three-letter code it takes 23
  // + 1 + 3 + 1 = 28, so the row is one column shorter.
  if (e.entry_currency == 0) {
    console::print("%-28.28s ", text.c_str());
  } else {
    console::print("%-23.23s ", text.c_str());
    text_colour(1022);
    console::print("%-3s ", currency_text(e.entry_currency).c_str());
  }
  if (side == records::ChainSide::debit) {
    text_colour(1011);
    print_amount("%15s", "%15.2lf", e.amount);
    ui::put_spaces(14);
  } else if (side == records::ChainSide::credit) {
    ui::put_spaces(14);
    text_colour(1012);
    print_amount("%15s", "%15.2lf", e.amount);
  } else {
    text_colour(1023);
    console::print("************.** ");
    ui::put_spaces(10);
  }
}

void show_layout_with_balance(records::ChainSide side) {
  const records::JournalRecord& e = state.entry;
  text_colour(1011);
  if (e.vat_code != 0) {
    console::print("%1d", e.vat_code);
  } else {
    console::print(" ");
  }
  text_colour(1010);
  console::print("%-22.22s ", records::slot_string(e.entry_text).c_str());
  // Only the code's first letter is shown, and nothing at all without a currency, so the columns
  // after it shift by one between those rows.
  if (e.entry_currency != 0) {
    text_colour(1022);
    console::print("%1.1s", currency_text(e.entry_currency).c_str());
  }
  text_colour(1011);
  if (side == records::ChainSide::debit) {
    print_amount("%14s", "%14.2lf", e.amount);
  } else {
    ui::put_spaces(14);
  }
  text_colour(1012);
  if (side == records::ChainSide::credit) {
    print_amount("%14s", "%14.2lf", e.amount);
  } else {
    ui::put_spaces(14);
  }
  text_colour(1023);
  // The balance uses the running sums as they stand, so it includes this entry only if
  // add_entry_to_sums ran first.
  print_amount("%15s ", "%15.2lf", state.statement_debit - state.statement_credit);
}

}  // namespace

// Sums come before drawing, so the balance shown on this row already counts this entry.
void show_statement_line(int record) {
  add_entry_to_sums();
  draw_statement_line(record);
}

void draw_statement_line(int record) {
  const records::JournalRecord& e = state.entry;
  const records::ChainSide side = statement_side();
  text_colour(1023);
  // The common head: the date as six digits with leading zeros, then the debit and credit accounts
  // left-aligned to seven columns.
  console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(e.entry_date)));
  text_colour(1011);
  console::print("%-7ld ", static_cast<long>(e.debit_account));
  text_colour(1012);
  console::print("%-7ld ", static_cast<long>(e.credit_account));
  if (layout_without_balance()) {
    show_layout_n(side);
  } else {
    show_layout_with_balance(side);
  }
  show_record_number(record);
  end_screen_row();
}

void show_statement_currency_line() {
  const records::JournalRecord& e = state.entry;
  const records::ChainSide side = statement_side();
  // Leading blanks (43 in layout N, 38 in the other layout) line the currency row up under the
  // entry row.
  if (layout_without_balance()) {
    ui::put_spaces(43);
    // An entry on neither side gets only the leading blanks in layout N; in the other layout it
    // also gets the balance.
    if (side == records::ChainSide::debit) {
      text_colour(1022);
      console::print("%-3s ", currency_text(e.debit_currency).c_str());
      text_colour(1011);
      print_amount("%15s", "%15.2lf", e.debit_side_amount);
      // Layout N ends its row itself with \n\r after the side letter, before end_screen_row.
      console::print("%1.1s\n\r", ui::message(21));
    } else if (side == records::ChainSide::credit) {
      text_colour(1022);
      console::print("%-3s ", currency_text(e.credit_currency).c_str());
      text_colour(1012);
      print_amount("%15s", "%15.2lf", e.credit_side_amount);
      console::print("%1.1s\n\r", ui::message(22));
    }
  } else {
    ui::put_spaces(38);
    if (side == records::ChainSide::debit) {
      text_colour(1022);
      console::print("%-3.3s ", currency_text(e.debit_currency).c_str());
      // The blanks before and after the amount differ by side: 4+15+1+16 = 18+15+1+2 = 36. The
      // amount lands in the debit or credit column while the balance starts at the same column
      // either way.
      ui::put_spaces(4);
      text_colour(1011);
      print_amount("%15s", "%15.2lf", e.debit_side_amount);
      console::print("%1.1s", ui::message(21));
      ui::put_spaces(16);
    } else if (side == records::ChainSide::credit) {
      text_colour(1022);
      console::print("%-3.3s ", currency_text(e.credit_currency).c_str());
      ui::put_spaces(18);
      text_colour(1012);
      print_amount("%15s", "%15.2lf", e.credit_side_amount);
      console::print("%1.1s", ui::message(22));
      ui::put_spaces(2);
    }
    text_colour(1023);
    // The currency balance is statement_debit_cur minus statement_credit_cur, in a 12-column
    // field.
    print_amount("%12s\n\r", "%12.2lf", state.statement_debit_cur - state.statement_credit_cur);
  }
  // The colour is set back to 1010 before the row ends.
  text_colour(1010);
  end_screen_row();
}

}  // namespace statements
