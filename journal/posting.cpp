#include "journal/posting.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "console/screen.h"
#include "journal/vosk_state.h"
#include "records/account_posting.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace journal {
namespace {

constexpr int kPostingFailedLine = 210;

// The month figure of the entry's month, or nothing for a date without a
// month of 1 to 12.
float* month_figure(records::AccountRecord& account) {
  const int month = records::date_month(vosk.current_entry.entry_date);
  vosk.month_index = month - 1;
  if (month < 1 || month > 12) return nullptr;
  return &account.monthly_movement[month - 1];
}

// The figure plus (or minus) the amount, kept in single precision.
void add_to_figure(float* figure, double amount) {
  if (figure) *figure = static_cast<float>(static_cast<double>(*figure) + amount);
}

double side_amount(int side) {
  return side == 0 ? vosk.current_entry.debit_side_amount : vosk.current_entry.credit_side_amount;
}

// The side's home and currency totals and the month figure of the entry's
// month, changed by the entry's amounts: sign +1 posts, -1 takes back.
// A debit adds to the month figure, a credit subtracts.
void book_side(records::AccountRecord& account, int side, double sign) {
  const records::JournalRecord& entry = vosk.current_entry;
  if (side == 0) {
    account.debit_total += sign * entry.amount;
    account.debit_total_cur += sign * side_amount(0);
  } else {
    account.credit_total += sign * entry.amount;
    account.credit_total_cur += sign * side_amount(1);
  }
  add_to_figure(month_figure(account), (side == 0 ? sign : -sign) * entry.amount);
}

bool all_amounts_set() {
  const records::JournalRecord& e = vosk.current_entry;
  return e.amount != 0 && e.debit_side_amount != 0 && e.credit_side_amount != 0;
}

// The suspense record after a change: all four totals 0 once debit and
// credit are equal, and the open imbalance offered for the next entry.
void settle_suspense(records::AccountRecord& suspense) {
  if (suspense.debit_total == suspense.credit_total) {
    suspense.debit_total = suspense.credit_total = 0;
    suspense.debit_total_cur = suspense.credit_total_cur = 0;
    vosk.stored_amounts[stored_open_imbalance] = 0;
  } else {
    vosk.stored_amounts[stored_open_imbalance] = std::fabs(suspense.debit_total - suspense.credit_total);
  }
}

}  // namespace

bool in_posting_loop() { return ui::menu_current == 1; }

console::IoResult post_to_account(int side, int slot) {
  records::AccountRecord& account = vosk.current_account;
  if (console::IoResult read = records::read_record(vosk.files.accounts, account, slot); !read) return read;
  book_side(account, side, +1);
  if (slot == 0) {
    settle_suspense(account);
  } else {
    if (in_posting_loop()) {
      if (side == 0) {
        account.last_debit_date = vosk.working_date;
        vosk.pending_prev_debit = account.last_entry;
      } else {
        account.last_credit_date = vosk.working_date;
        vosk.pending_prev_credit = account.last_entry;
      }
      account.last_entry = vosk.next_entry_number;
    }
    if (account.first_entry == 0) account.first_entry = vosk.next_entry_number;
    if (all_amounts_set()) records::count_movement(account.movement_count);
  }
  return records::write_record(vosk.files.accounts, account, slot);
}

console::IoResult unpost_from_account(int side, int slot) {
  records::AccountRecord& account = vosk.current_account;
  const records::JournalRecord& entry = vosk.current_entry;
  if (console::IoResult read = records::read_record(vosk.files.accounts, account, slot); !read) return read;
  vosk.working_date = entry.entry_date;
  book_side(account, side, -1);
  if (slot == 0) {
    settle_suspense(account);
  } else {
    if (in_posting_loop()) {
      if (side == 0) {
        account.last_debit_date = vosk.working_date;
        account.last_entry = vosk.pending_prev_debit;
      } else {
        account.last_credit_date = vosk.working_date;
        account.last_entry = vosk.pending_prev_credit;
      }
    }
    if (account.first_entry == vosk.next_entry_number) account.first_entry = account.last_entry = 0;
    if (all_amounts_set()) --account.movement_count;
  }
  return records::write_record(vosk.files.accounts, account, slot);
}

console::IoResult restore_posted_fields(int slot, const records::AccountRecord& before) {
  records::AccountRecord account{};
  if (console::IoResult read = records::read_record(vosk.files.accounts, account, slot); !read) return read;
  account.debit_total = before.debit_total;
  account.credit_total = before.credit_total;
  account.debit_total_cur = before.debit_total_cur;
  account.credit_total_cur = before.credit_total_cur;
  std::copy(std::begin(before.monthly_movement), std::end(before.monthly_movement), account.monthly_movement);
  if (slot != 0) {
    // In record 0 these words are the suspense chain's ends and the
    // account count, which posting never changes.
    account.first_entry = before.first_entry;
    account.last_entry = before.last_entry;
    account.movement_count = before.movement_count;
  }
  return records::write_record(vosk.files.accounts, account, slot);
}

namespace {

// Kind 2 of rewrite_file_header.
console::IoResult write_last_index() {
  records::JournalFileHeader header{};
  if (console::IoResult read = records::read_record(vosk.files.journal, header, 0); !read) return read;
  header.last_index = vosk.next_entry_number - 1;
  header.open_imbalance = vosk.stored_amounts[stored_open_imbalance];
  if (console::IoResult written = records::write_record(vosk.files.journal, header, 0); !written) return written;
  vosk.files.journal_header = header;
  return {};
}

}  // namespace

console::IoResult rewrite_file_header(int kind) {
  const console::IoResult result = kind == 2 ? write_last_index() : console::IoResult{};
  console::set_attribute(ui::colour(978));
  return result;
}

console::IoResult mark_journal_for_rebuild() {
  vosk.archive_state_at_start = static_cast<int>(records::ArchiveState::accounts_corrected);
  records::JournalFileHeader header{};
  if (console::IoResult read = records::read_record(vosk.files.journal, header, 0); !read) return read;
  header.archive_state = records::ArchiveState::accounts_corrected;
  if (console::IoResult written = records::write_record(vosk.files.journal, header, 0); !written) return written;
  vosk.files.journal_header = header;
  return {};
}

void report_posting_failure() {
  ui::show_message(ui::message(kPostingFailedLine));
  // The program keeps the state for the run, so its warning box asks for
  // the rebuild even when the header could not take it; the message has
  // said that a file failed.
  static_cast<void>(mark_journal_for_rebuild());
}

}  // namespace journal
