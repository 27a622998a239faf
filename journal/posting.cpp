/*
 * Adds one side of current_entry to an account record, or takes it back out, by reading the record
 * into current_account, changing it by the library's posting rules and writing it back. Read and
 * write failures are returned rather than shown, so the caller can put its change back. A change
 * to slot 0 also refreshes the open imbalance in stored amount 0. write_last_index later copies
 * that imbalance and last_index into the journal header. The two archive-state routines set state
 * 2 in the file and in the program state, so that the rebuild is asked for.
 */
#include "journal/posting.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "app/failed_call.h"
#include "app/named_message.h"
#include "console/screen.h"
#include "journal/vosk_state.h"
#include "records/account_posting.h"
#include "records/account_record.h"
#include "records/booked_amount.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "journal/vosk_lines.h"

namespace journal {
namespace {

// Live posting keeps dates and chain ends only in the posting loop.
const records::PostingRules& posting_rules(EntryWork work) {
  return work == EntryWork::posting_loop ? records::kPostingLoopRules : records::kCorrectionRules;
}

// The suspense record after a change: the open imbalance offered for the
// next entry is the difference of its totals (0 once they were settled).
void note_open_imbalance(const records::AccountRecord& suspense) {
  // fabs makes the order of the totals irrelevant: debit 150.00 and credit 120.25 give 29.75, and
  // so do the same totals the other way round.
  vosk.stored_amounts[stored_open_imbalance] = records::whole_cents(std::fabs(suspense.debit_total - suspense.credit_total));
}

}  // namespace

console::IoResult post_to_account(int side, int slot, EntryWork work) {
  records::AccountRecord& account = vosk.current_account;
  const records::JournalRecord& entry = vosk.current_entry;
  if (console::IoResult read = records::read_record(vosk.files.accounts, account, slot); !read) return read;
  // The index is 0-based: a date whose month is 3 gives 2.
  vosk.month_index = records::date_month(entry.entry_date) - 1;
  // The account's last entry before this posting becomes the predecessor whose next link the new
  // entry will set.
  const std::int32_t previous_last = records::post_side(account, records::posted_to_slot(slot), entry, side,
                                                        vosk.next_entry_number, posting_rules(work));
  // The suspense record keeps no pending link; the correction leaves the pending links alone.
  if (slot == 0) {
    note_open_imbalance(account);
  } else if (work == EntryWork::posting_loop) {
    (side == 0 ? vosk.pending_prev_debit : vosk.pending_prev_credit) = previous_last;
  }
  return records::write_record(vosk.files.accounts, account, slot);
}

bool totals_take_current_entry(EntryWork work) {
  const records::JournalRecord& entry = vosk.current_entry;
  const int slots[2] = {vosk.debit_slot, vosk.credit_slot};
  for (int side = 0; side < 2; ++side) {
    records::AccountRecord account{};
    if (!records::read_record(vosk.files.accounts, account, slots[side])) continue;
    if (records::side_keeps_totals(account, records::posted_to_slot(slots[side]), entry, side, posting_rules(work)))
      continue;
    // The message names the account number of the failing side, which is 0 when that side is
    // empty.
    app::show_message_naming(line::total_too_large,
                             std::to_string(side == 0 ? entry.debit_account : entry.credit_account));
    return false;
  }
  return true;
}

console::IoResult unpost_from_account(int side, int slot, EntryWork work) {
  records::AccountRecord& account = vosk.current_account;
  const records::JournalRecord& entry = vosk.current_entry;
  if (console::IoResult read = records::read_record(vosk.files.accounts, account, slot); !read) return read;
  vosk.working_date = entry.entry_date;
  vosk.month_index = records::date_month(entry.entry_date) - 1;
  // The pending link must already hold this entry's predecessor on that side; delete_last_entry
  // fills it from the entry's prev links before calling.
  const std::int32_t previous_last = side == 0 ? vosk.pending_prev_debit : vosk.pending_prev_credit;
  records::take_back_side(account, records::posted_to_slot(slot), entry, side, vosk.next_entry_number, previous_last,
                          posting_rules(work));
  if (slot == 0) note_open_imbalance(account);
  return records::write_record(vosk.files.accounts, account, slot);
}

namespace {

console::IoResult write_last_index() {
  records::JournalFileHeader header{};
  if (console::IoResult read = records::read_record(vosk.files.journal, header, 0); !read) return read;
  // Example: with next_entry_number 101, the header records 100 as the last entry.
  header.last_index = vosk.next_entry_number - 1;
  header.open_imbalance = vosk.stored_amounts[stored_open_imbalance];
  if (console::IoResult written = records::write_record(vosk.files.journal, header, 0); !written) return written;
  // The copy in memory is updated only after the header write has succeeded, so it never runs
  // ahead of the file.
  vosk.files.journal_header = header;
  return {};
}

}  // namespace

console::IoResult rewrite_file_header() {
  const console::IoResult result = write_last_index();
  // The colour is set to 978 even when the header write failed.
  console::set_attribute(ui::colour(978));
  return result;
}

console::IoResult mark_journal_for_rebuild() {
  // The program state is set before the header is read, so the warning stays asked for even if the
  // read or write then fails.
  vosk.archive_state_at_start = static_cast<int>(records::ArchiveState::accounts_corrected);
  records::JournalFileHeader header{};
  if (console::IoResult read = records::read_record(vosk.files.journal, header, 0); !read) return read;
  header.archive_state = records::ArchiveState::accounts_corrected;
  if (console::IoResult written = records::write_record(vosk.files.journal, header, 0); !written) return written;
  vosk.files.journal_header = header;
  return {};
}

void report_posting_failure(const console::IoResult& failure) {
  app::show_failed_call(journal::line::posting_failed, failure);
  // The program keeps the state for the run, so its warning box asks for
  // the rebuild even when the header could not take it; the message has
  // said that a file failed.
  static_cast<void>(mark_journal_for_rebuild());
}

}  // namespace journal
