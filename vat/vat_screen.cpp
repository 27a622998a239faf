#include "vat/vat_screen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "console/screen.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"
#include "vat/lumbra_program.h"

namespace lumbra {

namespace {

void in_text_colour(int k) { console::set_foreground(ui::colour(k)); }

std::string currency_text(int index) { return std::string(records::currency_code(ui::company_record, index)); }

// A detail row: the two links of one direction in colour link_colour, then
// one side's currency and amount.
void show_detail_row(std::int32_t debit_link, std::int32_t credit_link, int link_colour, int currency, double amount) {
  ui::put_spaces(7);
  in_text_colour(link_colour);
  console::print("%-6ld %-6ld ", static_cast<long>(debit_link), static_cast<long>(credit_link));
  ui::put_spaces(50);
  in_text_colour(1022);
  console::print("%-3s ", currency_text(currency).c_str());
  in_text_colour(1023);
  console::print("%15.2lf\n\r", amount);
}

}  // namespace

RowTail vat_journal_row_tail(int n) {
  constexpr int kAmountWidth = 15;
  constexpr int kNumberWidth = 5;
  const int number_width = std::max(kNumberWidth, decimal_length(n));
  return RowTail{kAmountWidth - (number_width - kNumberWidth), number_width};
}

void show_vat_journal_line(int n) {
  const records::JournalRecord& e = program().entry;
  in_text_colour(1023);
  console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(e.entry_date)));
  in_text_colour(1011);
  console::print("%-7ld ", static_cast<long>(e.debit_account));
  in_text_colour(1010);
  console::print("%-7ld ", static_cast<long>(e.credit_account));
  in_text_colour(1015);
  if (e.vat_code == 0) {
    console::print("%-6ld ", static_cast<long>(e.document_number));
  } else {
    const std::string document = std::to_string(e.document_number);
    console::print("%-4s ", document.substr(0, 4).c_str());
    in_text_colour(1011);
    console::print("%1d ", e.vat_code);
  }
  in_text_colour(e.highlight_flag != 0 ? 1022 : 1010);
  console::print("%-40.40s ", records::slot_string(e.entry_text).c_str());
  in_text_colour(1022);
  console::print("%-3s ", currency_text(e.entry_currency).c_str());
  const RowTail tail = vat_journal_row_tail(n);
  in_text_colour(1023);
  console::print("%*.2lf ", tail.amount_width, e.amount);
  in_text_colour(records::is_settled(e) ? 1011 : 1023);
  console::print("%*ld", tail.number_width, static_cast<long>(n));
  console::set_attribute(ui::colour(1010));
}

void show_vat_journal_detail_lines() {
  const records::JournalRecord& e = program().entry;
  show_detail_row(e.prev_debit, e.prev_credit, 1011, e.debit_currency, e.debit_side_amount);
  show_detail_row(e.next_debit, e.next_credit, 1012, e.credit_currency, e.credit_side_amount);
  in_text_colour(1010);
}

void show_group_sums(const VatGroup& group, int label_line, int width) {
  const int half = ui::screen_width / 2;
  console::reset_window();
  console::go_to(1, 22);
  in_text_colour(1022);
  console::print("%-*.*s ", width, width, ui::message(label_line));
  console::go_to(half + 28, 22);
  console::print("%15.2lf", group.taxable);
  console::go_to(1, 23);
  in_text_colour(1022);
  console::print("%-*.*s ", width, width, ui::message(68 + group.side));
  console::go_to(half, 23);
  console::print("%-15.15s", ui::message(57 + group.vat_code));
  console::go_to(half + 28, 23);
  console::print("%15.2lf", group.vat);
}

}  // namespace lumbra
