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
// consecutive records in one transfer; records[0] holds record `base`.
// False when any write fails.
template <typename Record>
bool write_records(console::RecordFile& file, const Record* records, long base, const std::vector<int>& which) {
  std::size_t i = 0;
  while (i < which.size()) {
    std::size_t end = i + 1;
    while (end < which.size() && which[end] == which[end - 1] + 1) ++end;
    const int first = which[i];
    const std::size_t bytes = (end - i) * sizeof(Record);
    if (file.write_at(record_offset<Record>(first), records + (first - base), bytes) !=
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

// Reads whole journal records first to first + count - 1; the number read,
// -1 on an error.
long read_entries(console::RecordFile& file, long first, long count, records::JournalRecord* into) {
  const long bytes = count * records::kJournalRecordSize;
  const long got = file.read_at(first * records::kJournalRecordSize, into, static_cast<std::size_t>(bytes));
  return got < 0 ? -1 : got / records::kJournalRecordSize;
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

void show_entry_fault(const EntryCheck& check) {
  const records::JournalRecord& entry = check.entry;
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
    case EntryFault::read_error:
      ui::show_message(ui::message(kJournalUnreadableLine));
      break;
    case EntryFault::none:
      break;
  }
}

bool same_header(const records::JournalFileHeader& a, const records::JournalFileHeader& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Entries per transfer when the links are written in place.
constexpr long kLinkChunk = 1L << 15;

// Sets the new links in place, a stretch of entries at a time, and writes
// each run of changed records once; the header is left for later.
bool link_in_place(console::RecordFile& journal, const RebuildPlan& plan) {
  std::vector<records::JournalRecord> chunk;
  std::vector<int> changed;
  for (long first = 1; first <= plan.last_index; first += kLinkChunk) {
    const long count = std::min<long>(kLinkChunk, plan.last_index - first + 1);
    bool any = false;
    for (long e = first; e < first + count && !any; ++e)
      any = plan.links[static_cast<std::size_t>(e)] != plan.old_links[static_cast<std::size_t>(e)];
    if (!any) continue;
    chunk.resize(static_cast<std::size_t>(count));
    if (read_entries(journal, first, count, chunk.data()) != count) return false;
    changed.clear();
    link_entries(chunk.data(), first, count, plan, changed);
    if (!write_records(journal, chunk.data(), first, changed)) return false;
  }
  if (plan.after_kept_changes &&
      records::write_record(journal, plan.after_kept, plan.last_index + 1) != 0)
    return false;
  return true;
}

// Writes what the rebuild changed so that an interruption at any point
// leaves files that the next rebuild puts right: when entries moved, the
// journal is replaced as a whole (its archive state still as it was);
// otherwise only links, and the record after the kept entries, change in
// place while the header still counts every old entry. The accounts follow,
// and the header with its archive state cleared comes last.
bool write_changes(FespoProgram& fespo, const std::vector<records::AccountRecord>& accounts, const RebuildPlan& plan,
                   const records::JournalFileHeader& header_before) {
  const records::JournalFileHeader header_after = rebuilt_header(header_before, plan);
  records::JournalFileHeader header_on_disk = header_before;
  if (plan.entries_moved) {
    JournalImage journal;
    if (!read_journal(fespo.files.journal, journal)) return false;
    compact_journal(journal, plan);
    header_on_disk = header_after;
    header_on_disk.archive_state = header_before.archive_state;
    header_on_disk.reserved_111 = header_before.reserved_111;
    journal.set_header(header_on_disk);
    const auto path = records::journal_file_path(ui::path_prefix.data(), ui::company_number.data());
    if (!path || !console::replace_file(*path, journal.records.get(), static_cast<std::size_t>(journal.file_size)))
      return false;
    fespo.files.journal.close();
    if (!fespo.files.journal.open(*path, "rb+")) return false;
  } else if (!link_in_place(fespo.files.journal, plan)) {
    return false;
  }
  if (!write_records(fespo.files.accounts, accounts.data(), 0, plan.account_records)) return false;
  if (!same_header(header_after, header_on_disk) &&
      records::write_record(fespo.files.journal, header_after, 0) != 0)
    return false;
  fespo.files.journal_header = header_after;
  return true;
}

int run_rebuild(FespoProgram& fespo) {
  records::JournalFileHeader header_before{};
  if (records::read_record(fespo.files.journal, header_before, 0) != 0) {
    ui::show_message(ui::message(kJournalUnreadableLine));
    return -1;
  }
  const int last_index = header_before.last_index > 0 ? header_before.last_index : 0;
  const long entries_in_file = fespo.files.journal.size() / records::kJournalRecordSize - 1;

  std::vector<records::AccountRecord> accounts;
  const int slot_count = app::account_index.account_slot_count;
  if (!read_accounts(fespo.files.accounts, slot_count, accounts)) {
    ui::show_message(ui::message(kAccountsUnreadableLine));
    return -1;
  }

  const RebuildProgress progress(slot_count, last_index);

  // Every entry is checked before anything is written.
  RebuildPlan plan;
  const EntryCheck check = plan_rebuild(
      accounts, last_index, entries_in_file,
      [&](long first, long count, records::JournalRecord* into) {
        return read_entries(fespo.files.journal, first, count, into);
      },
      AccountSlots(app::account_index),
      [](const records::JournalRecord& entry, int number) { show_currency_warning(entry, number); },
      [&](long handled) { progress.show(handled); }, plan);
  if (check.fault != EntryFault::none) {
    show_entry_fault(check);
    return -1;
  }
  progress.show(static_cast<long>(slot_count) + 2L * last_index);
  if (!write_changes(fespo, accounts, plan, header_before)) {
    ui::show_message(ui::message(kWriteFailedLine));
    return -1;
  }
  std::memcpy(&fespo.files.account_header, &accounts[0], sizeof fespo.files.account_header);
  fespo.next_entry_number = plan.last_index + 1;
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
