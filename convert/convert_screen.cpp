/*
 * Draws the data exchange program's screen: the status row, the frame with its separator and build
 * line, the entry count, the list window and the lower dialog band. It also writes the account and
 * journal list lines and the failure messages. The list lines print inside the window that
 * enter_list_window sets, and the messages first reset the window so that they show on the full
 * screen.
 */
#include "convert/convert_screen.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "app/amounts.h"
#include "app/failed_call.h"
#include "app/row_fields.h"
#include "console/screen.h"
#include "convert/convert_lines.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/messages.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"
#include "ui/header.h"
#include "ui/text_cut.h"
#include "ui/work_area.h"

namespace convert {

namespace {

constexpr int kNormal = 0x02;
constexpr int kPrompt = 0x0E;
constexpr int kFrame = 0x1F;
constexpr int kSeparatorRow = 19;
// The text of a journal line: its first 22 characters in 32 columns.
constexpr int kTextCut = 22;
constexpr int kTextColumns = 32;

// The program's build date and version.
constexpr const char* kBuildLine = "4-3-2022  version 006";

// " text " centred on row y of the screen.
void print_centred(int y, const char* text) {
  const std::string shown = std::string(" ") + text + " ";
  // The blank-padded text is centred on the screen width. With width 80 and a 10-character text,
  // the 12 characters start at column 40 - 6 = 34.
  ui::print_at(ui::screen_width / 2 - static_cast<int>(shown.size()) / 2, y, kFrame, "%s", shown.c_str());
}

}  // namespace

void convert_status_line(int n) {
  console::go_to(1, 25);
  // A negative n clears the row's first 40 columns and puts the cursor back at the start of the
  // row.
  if (n < 0) {
    console::set_attribute(kNormal);
    ui::put_spaces(40);
    console::go_to(1, 25);
    return;
  }
  console::set_attribute(kPrompt);
  console::print("%-39s", ui::message(n));
  console::set_attribute(kNormal);
}

void show_convert_frame() {
  console::set_attribute(kNormal);
  ui::draw_box(ui::box_frame, 1, 4, ui::screen_width, ui::screen_height - 1, kFrame, ui::message(line::title));
  console::go_to(1, kSeparatorRow);
  ui::draw_tee_line(ui::screen_width);
  print_centred(kSeparatorRow, ui::message(line::export_company_lines));
}

void draw_convert_screen() {
  console::reset_window();
  console::set_attribute(kNormal);
  console::clear_window();
  ui::draw_header();
  show_convert_frame();
  ui::draw_column_titles();
  print_centred(ui::screen_height - 1, kBuildLine);
}

void show_entry_count(long last_index) {
  console::set_attribute(kFrame);
  show_count_at_frame(ui::screen_height - 6, last_index);
}

void show_count_at_frame(int row, long count) {
  // "%5ld" at column W - 5, or further left for a count of more digits:
  // it ends at column W - 1, inside the frame.
  const int width = std::max(5, app::decimal_length(count));
  console::go_to(ui::screen_width - width, row);
  console::print("%*ld", width, count);
}

void enter_list_window() {
  console::set_window(2, 7, ui::screen_width - 1, ui::screen_height - 7);
}

// Rows 7 to H - 7 inclusive; for H = 25 that is 12 rows.
int list_window_rows() { return ui::screen_height - 7 - 7 + 1; }

void clear_convert_work_areas() {
  console::set_attribute(kNormal);
  ui::clear_work_area();
  clear_convert_dialog_band();
}

void clear_convert_dialog_band() { ui::clear_area(kConvertLowerBand); }

void show_convert_account_line(const records::AccountRecord& account, long record_number) {
  // The name is cut to 29 characters but printed in a 32-column field, so at least three blanks
  // follow it.
  const std::string name(records::slot_text(account.account_name).substr(0, 29));
  const app::CurrencyText currency = app::currency_text(account.currency_index);
  console::print("%-7ld ", static_cast<long>(account.account_number));
  console::print("%-32.32s ", name.c_str());
  console::print("%-3s ", currency.c_str());
  // A total too wide for its 15 columns fills them with '*'.
  console::print("%s %s ", app::screen_plain_amount(account.debit_total, 15).c_str(),
                 app::screen_plain_amount(account.credit_total, 15).c_str());
  console::print("%4ld\n\r", record_number);
}

void show_convert_journal_line(const records::JournalRecord& entry, long record_number) {
  // Seven-digit accounts, wide documents and record numbers of six and
  // seven digits take their columns from the blanks after the text (32
  // columns for 22 characters), so that the line keeps its width and never
  // fills the window's row; an amount too wide fills its field with '*'.
  const app::EntryNumberColumns c = app::entry_number_columns(entry.debit_account, entry.credit_account,
                                                              entry.document_number, record_number, 6, 6, 5);
  // c.beyond is what the wider numbers want beyond their usual widths. text_width is 22 plus what
  // give_columns returns from the 10 blank columns after the text.
  int wanted = c.beyond;
  const int text_width = kTextCut + app::give_columns(kTextColumns - kTextCut, wanted);
  const std::string text(records::slot_text(entry.entry_text).substr(0, static_cast<std::size_t>(kTextCut)));
  const app::CurrencyText currency = app::currency_text(entry.entry_currency);
  console::set_foreground(15);
  // The date is printed as eight zero-padded digits, day first.
  console::print("%08ld ", static_cast<long>(records::date_to_ddmmyyyy(entry.entry_date)));
  console::set_foreground(3);
  console::print("%-*ld ", c.debit, static_cast<long>(entry.debit_account));
  console::set_foreground(2);
  console::print("%-*ld ", c.credit, static_cast<long>(entry.credit_account));
  console::set_foreground(6);
  console::print("%-*ld ", c.document, static_cast<long>(entry.document_number));
  console::set_foreground(2);
  console::print("%-*.*s ", text_width, text_width, text.c_str());
  console::set_foreground(14);
  console::print("%-3s ", currency.c_str());
  console::set_foreground(15);
  console::print("%s ", app::screen_plain_amount(entry.amount, 15).c_str());
  console::set_foreground(3);
  console::print("%*ld\n\r", c.record, record_number);
  console::set_foreground(2);
}

void show_convert_message(int n, const std::string& detail) {
  console::reset_window();
  std::string text = ui::message(n);
  // The detail follows a blank only when there is one, so an empty detail leaves the message line
  // as it stands.
  if (!detail.empty()) text += " " + detail;
  ui::show_message(text.c_str());
}

void show_convert_failure(int n, const console::IoResult& failure) {
  console::reset_window();
  app::show_failed_call(n, failure);
}

void show_convert_failure(const console::IoResult& failure) {
  // Only a failed read takes record_read_failed; every other call takes write_failed.
  show_convert_failure(failure.call() == console::IoCall::read ? line::record_read_failed : line::write_failed,
                       failure);
}

void show_not_put_back(const console::IoResult& failure) { show_convert_failure(line::not_put_back, failure); }

int edit_empty_field(ui::EditStart start, int x, int y, const char* mask) {
  // The buffer is emptied so that the edit starts from a blank field.
  ui::set_edit_buffer("");
  return ui::edit_field(start, x, y, mask);
}

int read_answer_key() {
  const int key = ui::read_key();
  // Only keys 1 to 127 are upper-cased. Zero, negative keys and codes from 128 on pass unchanged,
  // so special keys keep their values.
  return key > 0 && key < 128 ? std::toupper(key) : key;
}

}  // namespace convert
