/*
 * Shows journal entries as rows of the journal window. show_journal_line prints
 * vosk.current_entry, and show_journal_entry first reads record n into current_entry, replacing
 * whatever the form held there. show_journal_window shows the latest entries, up to
 * next_entry_number - 1, one row each. show_number_on_form_row writes a record number on form row
 * H-9.
 */
#include "journal/journal_line.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/amounts.h"
#include "app/row_fields.h"
#include "app/failed_call.h"
#include "console/screen.h"
#include "journal/frame.h"
#include "journal/vosk_state.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"

namespace journal {
namespace {

// The amount's columns in a row.
constexpr int kAmountWidth = 16;
// The description's columns, and the record number's at the row's end.
constexpr int kTextWidth = 32;
constexpr int kNumberWidth = 5;

}  // namespace

// A value with no more digits than width is left-aligned and padded to width; a longer one goes to
// app::screen_number at that width.
void print_number_field(long value, int width) {
  if (app::decimal_length(value) <= width) {
    console::print("%-*ld", width, value);
  } else {
    console::print("%s", app::screen_number(value, width).c_str());
  }
}

void show_journal_line(int n) {
  const records::JournalRecord& e = vosk.current_entry;
  console::put_char('\r');
  console::set_foreground(ui::colour(1023));
  console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(e.entry_date)));
  console::set_foreground(ui::colour(1011));
  print_number_field(e.debit_account, 7);
  console::put_char(' ');
  console::set_foreground(ui::colour(1010));
  print_number_field(e.credit_account, 7);
  console::put_char(' ');
  console::set_foreground(ui::colour(1015));
  print_number_field(static_cast<long>(static_cast<std::uint32_t>(e.document_number)), 6);
  console::put_char(' ');
  console::set_foreground(ui::colour(1014));
  // Three columns either way, so the fields after it keep their place when the option is off or
  // the code is zero.
  if ((ui::company_record.entry_options & records::entry_analysis_code) && e.analysis_code != 0) {
    console::print("%-2d ", e.analysis_code);
  } else {
    ui::put_spaces(3);
  }
  console::set_foreground(ui::colour(1011));
  if (e.vat_code != 0) {
    console::print("%1d ", e.vat_code);
  } else {
    ui::put_spaces(2);
  }
  // A record number of more than five digits takes its columns from the
  // description, so that the amount, the VAT mark and the number keep a
  // blank between them and the row fills the screen's width.
  int wanted = app::columns_beyond(n, kNumberWidth);
  const int text_width = app::give_columns(kTextWidth, wanted);
  console::set_foreground(ui::colour(e.highlight_flag != 0 ? 1022 : 1010));
  console::print("%-*.*s ", text_width, text_width, records::slot_string(e.entry_text).c_str());
  console::set_foreground(ui::colour(1022));
  console::print("%-3s ", app::currency_text(e.entry_currency).c_str());
  console::set_foreground(ui::colour(1023));
  console::print(" %s", app::screen_amount(e.amount, kAmountWidth).c_str());
  console::set_foreground(ui::colour(1012));
  // Two columns either way; "% " marks an entry that has a VAT amount.
  console::print("%s", e.vat_amount != 0 ? "% " : "  ");
  // A settled entry's number shows in colour 1011 and an unmarked one in 1023. A marked one gets
  // an attribute worked out from entry_mark and cut to seven bits.
  if (records::is_settled(e)) {
    console::set_foreground(ui::colour(1011));
  } else if (e.entry_mark == 0) {
    console::set_foreground(ui::colour(1023));
  } else {
    console::set_attribute((e.entry_mark + 72) & 0x7F);
  }
  // At least five columns, right-aligned; a longer number is printed whole.
  console::print("%*ld", std::max(kNumberWidth, app::decimal_length(n)), static_cast<long>(n));
  console::set_attribute(ui::colour(1010));
}

// A number above five digits shifts the description, so the whole row is printed again in colour
// 1022. A shorter one is written alone in the last five columns.
void show_number_on_form_row(int n) {
  const int row = ui::screen_height - 9;
  if (app::decimal_length(n) > kNumberWidth) {
    console::set_attribute(ui::colour(1022));
    console::go_to(1, row);
    show_journal_line(n);
  } else {
    console::go_to(ui::screen_width - kNumberWidth + 1, row);
    print_record_number(n);
  }
}

void show_blank_row() {
  console::put_char('\r');
  ui::put_spaces(ui::screen_width);
}

// On a failed read the row is blanked and the failure returned. On success, current_entry holds
// entry n afterwards.
console::IoResult show_journal_entry(int n) {
  console::IoResult read = records::read_record(vosk.files.journal, vosk.current_entry, n);
  if (read) {
    show_journal_line(n);
  } else {
    show_blank_row();
  }
  return read;
}

void show_journal_window() {
  const int lines = ui::screen_height - 14;
  console::set_attribute(ui::colour(1022));
  console::set_window(1, 5, ui::screen_width, ui::screen_height - 8);
  console::IoResult failure;
  // With H = 25 there are 11 rows. For next_entry_number 5, n runs from -6 to 4, giving seven
  // blank rows and then entries 1 to 4.
  for (int n = vosk.next_entry_number - lines; n < vosk.next_entry_number; ++n) {
    if (n <= 0) {
      show_blank_row();
      continue;
    }
    // Only the first failure is kept, so one message is shown after the loop however many reads
    // failed.
    failure = console::first_failure(failure, show_journal_entry(n));
  }
  console::reset_window();
  console::set_attribute(ui::colour(1022));
  // The entries that could be read are shown; the form goes on.
  if (!failure) app::show_failed_call(app::FailureKind::read, failure);
}

}  // namespace journal
