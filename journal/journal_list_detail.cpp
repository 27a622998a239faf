// The two detail rows that the detailed journal list shows under each
// entry's line.
#include <string>

#include "app/amounts.h"
#include "console/screen.h"
#include "journal/journal_line.h"
#include "journal/journal_list.h"
#include "journal/vosk_state.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"

namespace journal {
namespace {

void print_currency(int index, const char* format) {
  console::set_foreground(ui::colour(1022));
  console::print(format, app::currency_text(index).c_str());
}

void print_links(long debit_link, long credit_link, int colour) {
  ui::put_spaces(7);
  console::set_foreground(ui::colour(colour));
  print_number_field(debit_link, 7);
  console::put_char(' ');
  print_number_field(credit_link, 7);
  console::put_char(' ');
}

}  // namespace

void show_journal_detail_line() {
  const records::JournalRecord& e = vosk.current_entry;

  // Row 1: the previous links and the debit side.
  print_links(e.prev_debit, e.prev_credit, 1011);
  ui::put_spaces(45);
  print_currency(e.debit_currency, "%-3s ");
  ui::put_spaces(1);
  console::set_foreground(ui::colour(1023));
  console::print("%s", app::screen_amount(e.debit_side_amount, 16).c_str());
  ui::put_spaces(7);

  // Row 2: the next links, the VAT and the credit side.
  print_links(e.next_debit, e.next_credit, 1012);
  if (e.vat_amount != 0) {
    console::print("%s ", app::screen_amount(e.vat_rate, 16, 7).c_str());
    console::set_foreground(ui::colour(1011));
    console::print("%s ", app::screen_amount(e.vat_amount, 16).c_str());
    ui::put_spaces(11);
  } else {
    ui::put_spaces(45);
  }
  print_currency(e.credit_currency, "%-3s  ");
  console::set_foreground(ui::colour(1023));
  console::print("%s ", app::screen_amount(e.credit_side_amount, 16).c_str());
  ui::put_spaces(6);
  console::set_foreground(ui::colour(1010));
}

}  // namespace journal
