#include "rebuild/journal_rewrite.h"

#include <algorithm>
#include <new>

#include "rebuild/rebuild_boxes.h"
#include "rebuild/rebuild_files.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace fespo {

namespace {

constexpr int kNoMemoryLine = 62;
constexpr int kJournalUnreadableLine = 70;
constexpr int kEntryMissingTitleLine = 73;
constexpr int kEntryMissingLine = 74;
constexpr int kNothingChangedLine = 69;
constexpr int kJournalUnchangedLine = 75;

}  // namespace

bool load_journal(FespoProgram& fespo, JournalImage& journal, int& last_index) {
  bool read = false;
  try {
    read = read_journal(fespo.files.journal, journal);
  } catch (const std::bad_alloc&) {
    ui::show_message(ui::message(kNoMemoryLine));
    return false;
  }
  if (!read) {
    ui::show_message(ui::message(kJournalUnreadableLine));
    return false;
  }
  last_index = std::max(journal.header().last_index, 0);
  const long whole_entries = journal.file_size / records::kJournalRecordSize - 1;
  if (whole_entries < last_index) {
    show_stop_box(kEntryMissingTitleLine, kEntryMissingLine, "", 35, static_cast<int>(whole_entries) + 1,
                  kNothingChangedLine);
    return false;
  }
  return true;
}

bool store_journal(FespoProgram& fespo, const JournalImage& journal) {
  switch (replace_journal(fespo, journal)) {
    case JournalReplacement::replaced:
      return true;
    case JournalReplacement::not_written:
      ui::show_message(ui::message(kJournalUnchangedLine));
      return false;
    case JournalReplacement::not_reopened:
      ui::show_message(ui::message(kJournalUnreadableLine));
      return false;
  }
  return false;
}

}  // namespace fespo
