/*
 * Ties each journal change to both the accounts file and the journal file, and lets callers keep
 * records ahead, singly or in ranges, before writing them. report_change_failure first puts a
 * stopped change back. It then reports the step's failure, and after it any failure of the
 * put-back.
 */
#include "journal/journal_change.h"

#include "app/failed_call.h"
#include "app/unfinished_change.h"
#include "journal/vosk_state.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "journal/vosk_lines.h"

namespace journal {
namespace {

}  // namespace

JournalChange::JournalChange(app::ChangeKind kind)
    : CompanyChange(kind, {{&vosk.files.accounts}, {&vosk.files.journal}}) {}

// Keeps slot by slot and stops at the first failure, returning it; the slots after it are not
// kept.
console::IoResult JournalChange::keep_accounts(std::initializer_list<int> slots) {
  for (int slot : slots) {
    if (console::IoResult kept = keep_account_range(slot, slot); !kept) return kept;
  }
  return {};
}

console::IoResult JournalChange::keep_entries(std::initializer_list<int> entries) {
  for (int record : entries) {
    if (console::IoResult kept = keep_entry_range(record, record); !kept) return kept;
  }
  return {};
}

console::IoResult JournalChange::keep_account_range(int first, int last) {
  // A negative first record keeps nothing and reports success, so a caller can pass -1 for a side
  // that has no record.
  if (first < 0) return {};
  return keep_records(vosk.files.accounts, first, last, records::kAccountRecordSize);
}

console::IoResult JournalChange::keep_entry_range(int first, int last) {
  if (first < 0) return {};
  return keep_records(vosk.files.journal, first, last, records::kJournalRecordSize);
}

void report_change_failure(JournalChange& change, ReadFailureSaid read) {
  const console::IoResult back = change.undo();
  const console::IoResult& failure = change.failure();
  if (read == ReadFailureSaid::as_read && !failure && failure.call() == console::IoCall::read)
    app::show_failed_call(app::FailureKind::read, failure);
  else
    app::show_failed_call(journal::line::posting_failed, failure);
  if (!back) app::show_failed_call(app::FailureKind::change_not_put_back, back);
}

}  // namespace journal
