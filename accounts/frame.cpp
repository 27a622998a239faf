/*
 * Screen and record helpers shared by the chart-of-accounts operations: the column titles, the
 * header rewrite, the all-or-nothing ChartChange over the accounts file, and single-record access.
 * write_accounts_header is the silent core that update_accounts_header wraps with a message. Every
 * account read or write goes through voridi.account_buffer, so a read replaces whatever the buffer
 * held.
 */
#include "accounts/frame.h"

#include <cstdio>

#include "accounts/voridi_lines.h"
#include "accounts/voridi_state.h"
#include "app/failed_call.h"
#include "app/unfinished_change.h"
#include "console/screen.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace voridi {

void draw_account_column_titles() {
  console::reset_window();
  console::go_to(1, 4);
  console::set_attribute(ui::colour(981));
  console::print("%-10.10s ", ui::message(line::account));
  console::print("%-32.32s", ui::message(line::name));
  ui::put_spaces(8);
  console::print("%-16.16s ", ui::message(line::currency));
  ui::put_spaces(13);
  console::print("%10.10s rec.", ui::message(line::totals_column));
}

int write_accounts_header(console::IoResult& failure) {
  records::AccountFileHeader& header = voridi.files.account_header;
  failure = records::read_record(voridi.files.accounts, header, 0);
  // A failed read only stops the rewrite when the file holds a record 0; a file too short for one
  // gets a header written from the buffer.
  if (!failure && records::holds_record(voridi.files.accounts, 0, records::kAccountRecordSize)) {
    // Written from a failed read, the header would lose its totals.
    return voridi::line::accounts_damaged;
  }
  // Slot 0 is the header, so 11 slots make a count of 10 accounts.
  header.account_count = static_cast<std::int16_t>(slot_count() - 1);
  header.state_word = records::AccountFileState::accounts_added_or_removed;
  failure = records::write_record(voridi.files.accounts, header, 0);
  // -1 on success; otherwise `failure` keeps the failed write.
  return failure ? -1 : voridi::line::accounts_not_written;
}

bool update_accounts_header() {
  console::IoResult failure;
  const int failed = write_accounts_header(failure);
  if (failed >= 0) app::show_failed_call(failed, failure);
  return failed < 0;
}

ChartChange::ChartChange(app::ChangeKind kind) : CompanyChange(kind, {{&voridi.files.accounts}}) {}

void ChartChange::stop(int line) {
  // The undo comes first so the message reports the file as put back; the step's failure is still
  // shown.
  const console::IoResult back = undo();
  app::show_failed_call(line, failure());
  if (!back) app::show_failed_call(app::FailureKind::change_not_put_back, back);
}

console::IoResult read_account(int record) {
  return records::read_record(voridi.files.accounts, voridi.account_buffer, record);
}

console::IoResult read_account_to_change(int record) {
  console::IoResult result = read_account(record);
  if (!result) app::show_failed_call(voridi::line::accounts_damaged, result);
  return result;
}

console::IoResult write_account(int record) {
  console::IoResult result = records::write_record(voridi.files.accounts, voridi.account_buffer, record);
  if (!result) app::show_failed_call(voridi::line::accounts_not_written, result);
  return result;
}

void show_account_count(int x, int row_from_bottom) {
  ui::print_at(x, ui::screen_height - row_from_bottom, ui::colour(978), "%4d", slot_count() - 1);
}

// The count includes a minus sign: 4100 gives 4 and -12 gives 3.
int number_digits(long number) {
  char text[24];
  return std::snprintf(text, sizeof text, "%ld", number);
}

}  // namespace voridi
