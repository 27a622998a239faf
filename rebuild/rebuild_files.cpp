#include "rebuild/rebuild_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "console/file_replacement.h"
#include "console/record_file.h"
#include "rebuild/rebuild_change.h"
#include "records/company_files.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "ui/globals.h"

namespace fespo {

namespace {

template <typename Record>
long record_offset(long index) {
  return index * static_cast<long>(sizeof(Record));
}

// Writes the records whose indexes are listed (ascending), each run of
// consecutive records in one transfer; records[0] holds record `base`.
// The first write that fails.
template <typename Record>
console::IoResult write_records(console::RecordFile& file, const Record* records, long base,
                                const std::vector<int>& which) {
  std::size_t i = 0;
  while (i < which.size()) {
    std::size_t end = i + 1;
    while (end < which.size() && which[end] == which[end - 1] + 1) ++end;
    const int first = which[i];
    const std::size_t bytes = (end - i) * sizeof(Record);
    if (console::IoResult written = file.write_at(record_offset<Record>(first), records + (first - base), bytes);
        !written)
      return written;
    i = end;
  }
  return {};
}

bool same_header(const records::JournalFileHeader& a, const records::JournalFileHeader& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Entries per transfer when the links are written in place.
constexpr long kLinkChunk = 1L << 15;

// Sets the new links in place, a stretch of entries at a time, and writes
// the stretch from its first changed record to its last in one transfer
// (the records between are written back as they were read: a system call
// costs more than the bytes); a stretch whose links all stand is left as
// it is. The header is left for later.
console::IoResult link_in_place(console::RecordFile& journal, const RebuildPlan& plan) {
  std::vector<records::JournalRecord, console::LargeAllocator<records::JournalRecord>> chunk;
  std::vector<int> changed;
  for (long first = 1; first <= plan.last_index; first += kLinkChunk) {
    const long count = std::min<long>(kLinkChunk, plan.last_index - first + 1);
    chunk.resize(static_cast<std::size_t>(count));
    long got = 0;
    if (console::IoResult read = read_entries(journal, first, count, chunk.data(), got); !read) return read;
    if (got != count) return console::IoResult::past_end_of(journal.path());
    changed.clear();
    link_entries(chunk.data(), first, count, plan, changed);
    if (changed.empty()) continue;
    const long from = changed.front(), to = changed.back();
    const auto bytes = static_cast<std::size_t>(to - from + 1) * sizeof(records::JournalRecord);
    if (console::IoResult written =
            journal.write_at(record_offset<records::JournalRecord>(from), chunk.data() + (from - first), bytes);
        !written)
      return written;
  }
  if (!plan.after_kept_changes) return {};
  return records::write_record(journal, plan.after_kept, plan.last_index + 1);
}

}  // namespace

console::IoResult read_journal(console::RecordFile& file, JournalImage& journal) {
  long size = 0;
  if (console::IoResult sized = file.size(size); !sized) return sized;
  if (size < static_cast<long>(sizeof(records::JournalFileHeader))) return console::IoResult::past_end_of(file.path());
  journal.allocate(size);
  long got = 0;
  if (console::IoResult read = file.read_at(0, journal.records(), static_cast<std::size_t>(size), got); !read)
    return read;
  return got == size ? console::IoResult{} : console::IoResult::past_end_of(file.path());
}

namespace {

[[nodiscard]] std::optional<std::string> journal_path() {
  return records::journal_file_path(ui::path_prefix.data(), ui::company_number.data());
}

JournalReplacement not_written(console::IoResult failure) {
  return {JournalReplacement::Outcome::not_written, std::move(failure)};
}

// The journal's name when its drive cannot be found: the program's open
// journal names it (the drive was there at start).
JournalReplacement no_journal_path(const console::RecordFile& journal) {
  return not_written(console::IoResult::failure(console::IoCall::open, journal.path(), ENOENT));
}

// The program's journal opened again on the file that replaced it; how
// the replacement went (replaced, or not_synced as the caller found it).
// A file that took the journal's name without its directory reaching the
// disk is the program's journal from now on, while a power cut may still
// bring the old one back.
JournalReplacement reopen_journal(FespoProgram& fespo, const std::string& path,
                                  const console::ReplaceResult& replaced) {
  if (!replaced.in_place()) return not_written(replaced.failure());
  // The file open until now is the replaced one, which no name holds any
  // more: what its close says concerns nothing that is kept.
  static_cast<void>(fespo.files.journal.close());
  if (console::IoResult opened = fespo.files.journal.open(path, "rb+"); !opened)
    return {JournalReplacement::Outcome::not_reopened, opened};
  if (!replaced) return {JournalReplacement::Outcome::not_synced, replaced.failure()};
  return {};
}

// Records gathered into large writes of a file replacement.
class GatheredWrites {
 public:
  explicit GatheredWrites(console::FileReplacement& out) : out_(out) { bytes_.reserve(kBytes); }
  console::IoResult add(const void* record, std::size_t size) {
    if (bytes_.size() + size > kBytes) {
      if (console::IoResult flushed = flush(); !flushed) return flushed;
    }
    const auto* b = static_cast<const unsigned char*>(record);
    bytes_.insert(bytes_.end(), b, b + size);
    return {};
  }
  console::IoResult flush() {
    console::IoResult written = out_.write(bytes_.data(), bytes_.size());
    bytes_.clear();
    return written;
  }

 private:
  static constexpr std::size_t kBytes = std::size_t{64} << 10;
  console::FileReplacement& out_;
  std::vector<unsigned char> bytes_;
};

// Copies bytes from..size of the file into the replacement.
console::IoResult copy_bytes(console::RecordFile& file, long from, long size, GatheredWrites& out) {
  constexpr long kPiece = 64L << 10;
  std::vector<unsigned char> piece(static_cast<std::size_t>(std::min(kPiece, std::max(size - from, 0L))));
  for (long offset = from; offset < size; offset += kPiece) {
    const auto wanted = static_cast<std::size_t>(std::min(kPiece, size - offset));
    long got = 0;
    if (console::IoResult read = file.read_at(offset, piece.data(), wanted, got); !read) return read;
    if (got != static_cast<long>(wanted)) return console::IoResult::past_end_of(file.path());
    if (console::IoResult added = out.add(piece.data(), wanted); !added) return added;
  }
  return {};
}

}  // namespace

JournalReplacement replace_journal(FespoProgram& fespo, const JournalImage& journal) {
  const auto path = journal_path();
  if (!path) return no_journal_path(fespo.files.journal);
  if (console::IoResult begun = begin_running_change(); !begun) return not_written(begun);
  return reopen_journal(fespo, *path,
                        console::replace_file(*path, journal.records(), static_cast<std::size_t>(journal.file_size)));
}

JournalReplacement replace_journal_in_order(FespoProgram& fespo, const KeyedEntries& keyed, int last_index) {
  const auto path = journal_path();
  console::RecordFile& file = fespo.files.journal;
  if (!path) return no_journal_path(file);
  if (console::IoResult begun = begin_running_change(); !begun) return not_written(begun);
  long size = 0;
  if (console::IoResult sized = file.size(size); !sized) return not_written(sized);
  const long entries_end = (static_cast<long>(last_index) + 1) * records::kJournalRecordSize;
  if (size < entries_end) return not_written(console::IoResult::past_end_of(file.path()));
  records::JournalFileHeader header{};
  if (console::IoResult read = records::read_record(file, header, 0); !read) return not_written(read);
  header = records::marked_for_rebuild(header);
  console::FileReplacement replacement(*path);
  GatheredWrites out(replacement);
  if (console::IoResult added = out.add(&header, sizeof header); !added) return not_written(added);
  {
    records::RecordCache entries = records::journal_cache(file);
    records::JournalRecord entry{};
    // The entries are gathered from all over the file: each is fetched a
    // few entries ahead, so that the waits for memory overlap.
    constexpr int kFetchAhead = 16;
    for (int i = 1; i <= last_index; ++i) {
      if (i + kFetchAhead <= last_index) entries.prefetch(keyed[static_cast<std::size_t>(i + kFetchAhead)].place);
      if (console::IoResult read = entries.read(entry, keyed[static_cast<std::size_t>(i)].place); !read)
        return not_written(read);
      if (console::IoResult added = out.add(&entry, sizeof entry); !added) return not_written(added);
    }
  }
  if (console::IoResult copied = copy_bytes(file, entries_end, size, out); !copied) return not_written(copied);
  if (console::IoResult flushed = out.flush(); !flushed) return not_written(flushed);
  return reopen_journal(fespo, *path, replacement.commit());
}

console::IoResult read_entries(console::RecordFile& file, long first, long count, records::JournalRecord* into,
                               long& got) {
  const long bytes = count * records::kJournalRecordSize;
  long got_bytes = 0;
  console::IoResult read =
      file.read_at(first * records::kJournalRecordSize, into, static_cast<std::size_t>(bytes), got_bytes);
  got = read ? got_bytes / records::kJournalRecordSize : 0;
  return read;
}

console::IoResult read_accounts(console::RecordFile& file, int slot_count,
                                std::vector<records::AccountRecord>& accounts) {
  accounts.assign(static_cast<std::size_t>(slot_count), records::AccountRecord{});
  const long bytes = static_cast<long>(slot_count) * records::kAccountRecordSize;
  long got = 0;
  if (console::IoResult read = file.read_at(0, accounts.data(), static_cast<std::size_t>(bytes), got); !read)
    return read;
  return got == bytes ? console::IoResult{} : console::IoResult::past_end_of(file.path());
}

console::IoResult write_changes(FespoProgram& fespo, const std::vector<records::AccountRecord>& accounts,
                                const RebuildPlan& plan, const records::JournalFileHeader& header_before) {
  if (console::IoResult begun = begin_running_change(); !begun) return begun;
  const records::JournalFileHeader header_after = rebuilt_header(header_before, plan);
  records::JournalFileHeader header_on_disk = records::marked_for_rebuild(header_before);
  if (plan.entries_moved) {
    JournalImage journal;
    if (console::IoResult read = read_journal(fespo.files.journal, journal); !read) return read;
    compact_journal(journal, plan);
    header_on_disk = header_after;
    header_on_disk.archive_state = records::marked_for_rebuild(header_before).archive_state;
    header_on_disk.reserved_111 = header_before.reserved_111;
    journal.set_header(header_on_disk);
    // A journal that took its name without its directory reaching the disk
    // is the program's journal now; the rebuild reports the write failed
    // all the same, and its next run finds the files as they are.
    if (JournalReplacement replaced = replace_journal(fespo, journal);
        replaced.outcome != JournalReplacement::Outcome::replaced)
      return replaced.failure;
  } else {
    // The mark on the disk before the first link changes.
    if (!same_header(header_on_disk, header_before)) {
      if (console::IoResult marked = records::write_record(fespo.files.journal, header_on_disk, 0); !marked)
        return marked;
      if (console::IoResult synced = fespo.files.journal.sync(); !synced) return synced;
    }
    if (console::IoResult linked = link_in_place(fespo.files.journal, plan); !linked) return linked;
  }
  if (console::IoResult written = write_records(fespo.files.accounts, accounts.data(), 0, plan.account_records);
      !written)
    return written;
  // Every write of the rebuild on the disk before the mark goes, and the
  // change it runs as decided: from here on it is done but for the mark.
  if (console::IoResult synced = fespo.files.accounts.sync(); !synced) return synced;
  if (console::IoResult synced = fespo.files.journal.sync(); !synced) return synced;
  if (fespo.running_change && fespo.running_change->active()) {
    if (console::IoResult decided = fespo.running_change->decide(); !decided) return decided;
  }
  if (!same_header(header_after, header_on_disk)) {
    if (console::IoResult written = records::write_record(fespo.files.journal, header_after, 0); !written)
      return written;
    if (console::IoResult synced = fespo.files.journal.sync(); !synced) return synced;
  }
  fespo.files.journal_header = header_after;
  return {};
}

}  // namespace fespo
