#include "rebuild/rebuild.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "console/screen.h"
#include "rebuild/fespo_program.h"
#include "rebuild/rebuild_boxes.h"
#include "rebuild/rebuild_pass.h"
#include "rebuild/screen_area.h"
#include "records/company_files.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/box.h"
#include "ui/progress_bar.h"

namespace fespo {

namespace {

// Message lines of the rebuild.
constexpr int kRebuildingLine = 41;
constexpr int kWaitLine = 58;
constexpr int kNoMemoryLine = 62;
constexpr int kJournalUnreadableLine = 70;
constexpr int kAccountsUnreadableLine = 71;
constexpr int kWriteFailedLine = 72;

template <typename Record>
long record_offset(long index) {
  return index * static_cast<long>(sizeof(Record));
}

// Writes the records whose indexes are listed (ascending), each run of
// consecutive records in one transfer. False when any write fails.
template <typename Record>
bool write_records(console::RecordFile& file, const Record* records, const std::vector<int>& which) {
  std::size_t i = 0;
  while (i < which.size()) {
    std::size_t end = i + 1;
    while (end < which.size() && which[end] == which[end - 1] + 1) ++end;
    const int first = which[i];
    const std::size_t bytes = (end - i) * sizeof(Record);
    if (file.write_at(record_offset<Record>(first), records + first, bytes) !=
        static_cast<long>(bytes))
      return false;
    i = end;
  }
  return true;
}

bool read_journal(console::RecordFile& file, JournalImage& journal) {
  const long size = file.size();
  if (size < static_cast<long>(sizeof(records::JournalFileHeader))) return false;
  journal.allocate(size);
  return file.read_at(0, journal.records.get(), static_cast<std::size_t>(size)) == size;
}

bool read_accounts(console::RecordFile& file, int slot_count, std::vector<records::AccountRecord>& accounts) {
  accounts.assign(static_cast<std::size_t>(slot_count), records::AccountRecord{});
  const long bytes = static_cast<long>(slot_count) * records::kAccountRecordSize;
  return file.read_at(0, accounts.data(), static_cast<std::size_t>(bytes)) == bytes;
}

// The progress bar of the rebuild over accounts + 2 x entries records.
class RebuildProgress {
 public:
  RebuildProgress(long accounts, long entries) : max_(accounts + 2 * entries) {
    ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, ui::colour(1002), ui::message(kRebuildingLine),
                     ui::message(kWaitLine), 1, max_, 0);
  }
  void show(long handled) const {
    if (handled > 0) ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, ui::colour(999), "", "", 1, max_, handled);
  }

 private:
  long max_;
};

void show_entry_fault(const EntryCheck& check, const records::JournalRecord& entry) {
  char text[40];
  switch (check.fault) {
    case EntryFault::equal_accounts:
      std::snprintf(text, sizeof text, "%ld = %ld", static_cast<long>(entry.debit_account),
                    static_cast<long>(entry.credit_account));
      show_stop_box(67, 68, text, 30, check.record, 69);
      break;
    case EntryFault::debit_account_missing:
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(entry.debit_account));
      show_stop_box(63, 64, text, 35, check.record, 66);
      break;
    case EntryFault::credit_account_missing:
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(entry.credit_account));
      show_stop_box(63, 65, text, 35, check.record, 66);
      break;
    case EntryFault::unreadable:
      show_stop_box(73, 74, "", 35, check.record, 69);
      break;
    case EntryFault::none:
      break;
  }
}

bool same_header(const records::JournalFileHeader& a, const records::JournalFileHeader& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Writes what the rebuild changed so that an interruption at any point
// leaves files that the next rebuild puts right: when entries moved, the
// journal is replaced as a whole (its archive state still as it was);
// otherwise only links, and the record after the kept entries, change in
// place while the header still counts every old entry. The accounts follow,
// and the header with its archive state cleared comes last.
bool write_changes(FespoProgram& fespo, const std::vector<records::AccountRecord>& accounts,
                   JournalImage& journal, const RebuildChanges& changes,
                   const records::JournalFileHeader& header_before) {
  const records::JournalFileHeader header_after = journal.header();
  records::JournalFileHeader header_on_disk = header_before;
  if (changes.entries_moved) {
    header_on_disk = header_after;
    header_on_disk.archive_state = header_before.archive_state;
    header_on_disk.reserved_111 = header_before.reserved_111;
    journal.set_header(header_on_disk);
    const auto path = records::journal_file_path(ui::path_prefix.data(), ui::company_number.data());
    if (!path || !console::replace_file(*path, journal.records.get(), static_cast<std::size_t>(journal.file_size)))
      return false;
    journal.set_header(header_after);
    fespo.files.journal.close();
    if (!fespo.files.journal.open(*path, "rb+")) return false;
  } else if (!write_records(fespo.files.journal, journal.records.get(), changes.journal_records)) {
    return false;
  }
  if (!write_records(fespo.files.accounts, accounts.data(), changes.account_records)) return false;
  if (!same_header(header_after, header_on_disk) &&
      records::write_record(fespo.files.journal, header_after, 0) != 0)
    return false;
  return true;
}

int run_rebuild(FespoProgram& fespo) {
  JournalImage journal;
  if (!read_journal(fespo.files.journal, journal)) {
    ui::show_message(ui::message(kJournalUnreadableLine));
    return -1;
  }
  const records::JournalFileHeader header_before = journal.header();
  const int last_index = header_before.last_index > 0 ? header_before.last_index : 0;

  std::vector<records::AccountRecord> accounts;
  const int slot_count = app::account_index.account_slot_count;
  if (!read_accounts(fespo.files.accounts, slot_count, accounts)) {
    ui::show_message(ui::message(kAccountsUnreadableLine));
    return -1;
  }

  const RebuildProgress progress(slot_count, last_index);

  // Every entry is checked before anything is written.
  RebuildChanges changes;
  const EntryCheck check = rebuild_in_memory(
      accounts, journal, last_index, AccountSlots(app::account_index),
      [](const records::JournalRecord& entry, int number) { show_currency_warning(entry, number); },
      [&](long handled) { progress.show(handled); }, changes);
  if (check.fault != EntryFault::none) {
    const records::JournalRecord entry =
        check.fault == EntryFault::unreadable ? records::JournalRecord{} : journal[check.record];
    show_entry_fault(check, entry);
    return -1;
  }
  if (!write_changes(fespo, accounts, journal, changes, header_before)) {
    ui::show_message(ui::message(kWriteFailedLine));
    return -1;
  }
  fespo.files.journal_header = journal.header();
  std::memcpy(&fespo.files.account_header, &accounts[0], sizeof fespo.files.account_header);
  fespo.next_entry_number = changes.last_index + 1;
  return 0;
}

}  // namespace

int rebuild_accounts_from_journal() {
  ui::status_line(kRebuildingLine);
  const SavedArea area(10, 10, 72, 17);
  int result = -1;
  try {
    result = run_rebuild(program());
  } catch (const std::bad_alloc&) {
    ui::show_message(ui::message(kNoMemoryLine));
    return -1;
  }
  if (result == 0) area.restore();
  return result;
}

}  // namespace fespo
