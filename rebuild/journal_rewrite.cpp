/*
 * Loads the journal, either whole as an image or as one sort key per entry, and hands a finished
 * journal or key order to the replacement functions, turning every failure into something the user
 * is shown. Both loaders take last_index from the journal's header and check that the file really
 * holds that many entries before they go on. The store functions only map a replacement's outcome
 * to true or false after its message.
 */
#include "rebuild/journal_rewrite.h"

#include <algorithm>
#include <new>

#include "app/failed_call.h"
#include "rebuild/rebuild_boxes.h"
#include "rebuild/rebuild_files.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "rebuild/fespo_lines.h"

namespace fespo {

namespace {

// The journal's size is known: false (told) when it ends before entry
// last_index.
[[nodiscard]] bool holds_last_entry(long file_size, int last_index) {
  // The header takes the first record's place, hence the minus one: a file of 11 records holds 10
  // entries, so a last_index of 12 shows the stop box with 11 as the first entry missing.
  const long whole_entries = file_size / records::kJournalRecordSize - 1;
  if (whole_entries >= last_index) return true;
  show_stop_box(fespo::line::entry_unreadable, fespo::line::journal_ends_before, "", 35, static_cast<int>(whole_entries) + 1,
                fespo::line::nothing_changed);
  return false;
}

// True when the new journal is the program's journal.
[[nodiscard]] bool told_replacement(const JournalReplacement& replacement) {
  switch (replacement.outcome) {
    case JournalReplacement::Outcome::replaced:
      return true;
    case JournalReplacement::Outcome::not_written:
      app::show_failed_call(fespo::line::write_failed_journal_unchanged, replacement.failure);
      return false;
    case JournalReplacement::Outcome::not_reopened:
      app::show_failed_call(fespo::line::journal_unreadable, replacement.failure);
      return false;
    case JournalReplacement::Outcome::not_synced:
      // The new journal is in place and the work goes on with it, but it
      // may not outlast a power cut.
      app::show_failed_call(fespo::line::written_not_on_disk, replacement.failure,
                            app::FailureKind::replaced_not_on_disk);
      return true;
  }
  // Reached only for an outcome value that none of the cases names.
  return false;
}

}  // namespace

bool load_journal(FespoProgram& fespo, JournalImage& journal, int& last_index) {
  console::IoResult read;
  // The catch covers the image's allocation inside read_journal, which is as large as the whole
  // file.
  try {
    read = read_journal(fespo.files.journal, journal);
  } catch (const std::bad_alloc&) {
    ui::show_message(ui::message(fespo::line::no_memory));
    return false;
  }
  if (!read) {
    app::show_failed_call(fespo::line::journal_unreadable, read);
    return false;
  }
  // A negative last_index in the header counts as 0, so any file with a whole header passes the
  // size check.
  last_index = std::max(journal.header().last_index, 0);
  return holds_last_entry(journal.file_size, last_index);
}

bool load_journal_keys(FespoProgram& fespo, JournalKey key, KeyedEntries& keyed, int& last_index) {
  console::RecordFile& file = fespo.files.journal;
  long size = 0;
  records::JournalFileHeader header{};
  console::IoResult read = file.size(size);
  // A file shorter than its header is reported as read past its end, and the header read is not
  // tried.
  if (read && size < static_cast<long>(sizeof header)) read = console::IoResult::past_end_of(file.path());
  if (read) read = records::read_record(file, header, 0);
  if (!read) {
    app::show_failed_call(fespo::line::journal_unreadable, read);
    return false;
  }
  last_index = std::max(header.last_index, 0);
  // The size check comes before keyed is allocated, so a header that claims more entries than the
  // file holds never causes a huge allocation.
  if (!holds_last_entry(size, last_index)) return false;
  try {
    // One slot more than there are entries, because keyed[0] stays unused.
    keyed.assign(static_cast<std::size_t>(last_index) + 1, KeyedEntry{});
  } catch (const std::bad_alloc&) {
    ui::show_message(ui::message(fespo::line::no_memory));
    return false;
  }
  records::RecordScan scan = records::journal_scan(file, last_index);
  records::JournalRecord entry{};
  for (int i = 1; i <= last_index; ++i) {
    if (const console::IoResult entry_read = scan.read(entry, i); !entry_read) {
      app::show_failed_call(fespo::line::journal_unreadable, entry_read);
      return false;
    }
    // Each place starts as the entry's own number, and the sorts then reorder these pairs.
    keyed[static_cast<std::size_t>(i)] = {key(entry), i};
  }
  return true;
}

bool store_journal(FespoProgram& fespo, const JournalImage& journal) {
  return told_replacement(replace_journal(fespo, journal));
}

bool store_journal_in_order(FespoProgram& fespo, const KeyedEntries& keyed, int last_index) {
  return told_replacement(replace_journal_in_order(fespo, keyed, last_index));
}

}  // namespace fespo
